#pragma once
#include "engine/render/Color.h"
#include "engine/render/GpuResource.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/PropertyId.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// How an instanced property reaches the shader.
enum class PropertyType {
  Float, ///< a float: the value's x
  Vector ///< a vec4 (vectors and colours)
};

/// A property that varies per drawn instance without breaking the batch: it travels in the
/// instance buffer. Float properties reach the shader as `float`, vectors and colours as `vec4`,
/// under their own name ("_CracksIntensity").
struct InstancedProperty {
  std::string Name;                         ///< the GLSL name; must not start with u_
  PropertyType Type = PropertyType::Vector; ///< float or vec4
  glm::vec4 Default{0.0f};                  ///< what an instance that does not set it reads
};

/// Which vertex inputs the engine declares for the shader.
///   Mesh:     a_Position, a_Normal, a_UV, i_Model, the instanced properties;
///             helpers ObjectToWorld(p) and ObjectToWorldNormal(n)
///   Sprite:   camera-facing particles, lines and trails, built on the CPU: a_Position
///             (world), a_UV (across a particle's quad; x along a strip 0..1), a_Color, a_Shape
///             (x: a particle's roundness from its material's _Roundness, below 0 for strips;
///             y: 0 alpha-blended, 1 additive, 2 opaque). Blended sprites are drawn with
///             premultiplied alpha: write the colour times its alpha, and alpha 0 where additive.
enum class VertexInput { Mesh, Sprite };

/// GLSL bodies written after the engine's preamble. The preamble gives the version line,
/// precision, one uniform block that the renderer fills once per camera with the camera
/// (u_View, u_Projection, u_ViewProjection, u_CameraPosition), u_Time (scaled seconds since
/// start) and the lighting globals (_LightDirection, _LightColor, _AmbientColor, _RimStrength),
/// the vertex inputs above, `out vec4 o_Color` in the fragment stage and the fragment helper
/// ApplyLighting(albedo, normal, worldPos). Keep bodies within GLSL ES 3.00.
/// Other uniforms (float, vec2..vec4, sampler2D) are material properties of the same name.
struct ShaderSource {
  std::string Name;                         ///< unique; registering a name again replaces the shader
  std::string Vertex;                       ///< the vertex stage's GLSL body; required
  std::string Fragment;                     ///< the fragment stage's GLSL body; required
  std::vector<InstancedProperty> Instanced; ///< mesh shaders only, at most eight
  VertexInput Input = VertexInput::Mesh;    ///< which inputs the preamble declares
};

/// A GLSL program with the engine's preamble and its instanced properties, compiled on first use.
class Shader : public GpuResource {
public:
  /// One active uniform of the linked program.
  struct Uniform {
    PropertyId Id;   ///< the material property of the same name
    int Location;    ///< GL uniform location
    uint32_t GlType; ///< GL type enum (GL_FLOAT_VEC4, GL_SAMPLER_2D, ...)
    int TextureUnit; ///< -1 unless a sampler
  };

  /// Registers under the source's name, replacing an earlier shader of that name. A bad
  /// declaration throws std::invalid_argument; GLSL errors are reported when it first compiles.
  static std::shared_ptr<Shader> Create(ShaderSource source);
  /// The registered shader of that name, or null.
  static std::shared_ptr<Shader> Find(std::string_view name);

  /// "Driller/Lit": _Color, _EmissionColor, _MainTex.
  static const std::shared_ptr<Shader>& Lit();
  /// "Driller/Unlit": _Color, _MainTex.
  static const std::shared_ptr<Shader>& Unlit();
  /// "Driller/Sprite": particles (round as their material's _Roundness), lines and trails;
  /// _MainTex.
  static const std::shared_ptr<Shader>& Sprite();
  /// Magenta, drawn instead of a broken mesh shader.
  static const std::shared_ptr<Shader>& Error();

  /// Global properties: what a shader's uniform reads when its material does not set it.
  static void SetGlobalFloat(PropertyId id, float value);
  /// Sets a global vec4 property.
  static void SetGlobalVector(PropertyId id, const glm::vec4& value);
  /// Sets a global RGBA property.
  static void SetGlobalColor(PropertyId id, const Color& value) { SetGlobalVector(id, value); }
  /// Sets a global texture for samplers of that name.
  static void SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture);
  /// A global float; 0 when unset.
  static float GetGlobalFloat(PropertyId id);
  /// A global vec4; zero when unset.
  static glm::vec4 GetGlobalVector(PropertyId id);
  /// Every global numeric property, the lighting defaults included.
  static const PropertyBlock& Globals();
  /// The global texture of that name, or null.
  static Texture* GlobalTexture(PropertyId id);

  /// Prefer Create, which also registers the shader. Throws std::invalid_argument for a bad
  /// declaration.
  explicit Shader(ShaderSource source);
  /// Deletes the program while a context exists.
  ~Shader() override;

  /// The registered name ("Driller/Lit").
  const std::string& Name() const { return _source.Name; }
  /// Unique per shader made in this run; batches key on it.
  uint32_t Id() const { return _id; }
  /// Which vertex inputs it declares.
  VertexInput Input() const { return _source.Input; }
  /// The instanced properties as declared.
  const std::vector<InstancedProperty>& Instanced() const { return _source.Instanced; }
  /// The id of the instanced property in slot index.
  PropertyId InstancedId(size_t index) const { return _instancedIds[index]; }
  /// The instanced slot of a property, or -1 when it is not instanced.
  int InstancedIndex(PropertyId id) const;
  /// Floats per instance: the model matrix plus one vec4 per instanced property.
  size_t InstanceFloats() const { return 16 + 4 * _instancedIds.size(); }

  /// Compiles and links on first call; false (logged once with the GL messages) when broken.
  bool Compile();
  /// Compiles if needed and makes the program current; false when broken.
  bool Use();
  /// The program's active uniforms, after Compile.
  const std::vector<Uniform>& Uniforms() const { return _uniforms; }
  /// Renderer bookkeeping: true when the program does not hold the uniforms of this material
  /// state (a batch key within a frame) yet; from then on it does. Stamp 0 holds none.
  bool TakeMaterial(uint64_t materialStamp);
  /// Deletes the program; the next Compile builds it again (a failed one is tried again too).
  void ReleaseGpu() override;

private:
  void Validate() const;
  void ReadUniforms();

  ShaderSource _source;
  uint32_t _id;
  std::vector<PropertyId> _instancedIds;
  std::vector<Uniform> _uniforms;
  uint32_t _program = 0;
  uint64_t _materialStamp = 0;
  bool _failed = false;
};

} // namespace Engine
