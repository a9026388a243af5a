#pragma once
#include "engine/render/Color.h"
#include "engine/render/GpuResource.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/PropertyId.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

enum class PropertyType { Float, Vector };

// A property that varies per drawn instance without breaking the batch: it travels in the
// instance buffer. Float properties reach the shader as `float`, vectors and colours as `vec4`,
// under their own name ("_CracksIntensity").
struct InstancedProperty {
  std::string Name;
  PropertyType Type = PropertyType::Vector;
  glm::vec4 Default{0.0f};
};

// Which vertex inputs the engine declares for the shader.
//   Mesh:     a_Position, a_Normal, a_UV, i_Model, the instanced properties;
//             helpers ObjectToWorld(p) and ObjectToWorldNormal(n)
//   Particle: a_Position (quad corner, -0.5..0.5), a_UV, i_Center (xyz, w = size), i_Color,
//             i_Spin (radians)
//   Line:     a_Position (world), a_UV (x along the line 0..1), a_Color
enum class VertexInput { Mesh, Particle, Line };

// GLSL bodies written after the engine's preamble. The preamble gives the version line,
// precision, the camera uniforms (u_View, u_Projection, u_ViewProjection, u_CameraPosition,
// u_Time), the lighting globals (_LightDirection, _LightColor, _AmbientColor, _RimStrength),
// the vertex inputs above, `out vec4 o_Color` in the fragment stage and the fragment helper
// ApplyLighting(albedo, normal, worldPos). Keep bodies within GLSL ES 3.00.
// Other uniforms (float, vec2..vec4, sampler2D) are material properties of the same name.
struct ShaderSource {
  std::string Name;
  std::string Vertex;
  std::string Fragment;
  std::vector<InstancedProperty> Instanced;
  VertexInput Input = VertexInput::Mesh;
};

// Camera and time uniforms the renderer sets on every program.
enum class EngineUniform { View, Projection, ViewProjection, CameraPosition, Time, Count };

class Shader : public GpuResource {
public:
  struct Uniform {
    PropertyId Id;
    int Location;
    uint32_t GlType;
    int TextureUnit; // -1 unless a sampler
  };

  // Registers under the source's name, replacing an earlier shader of that name. A bad
  // declaration throws std::invalid_argument; GLSL errors are reported when it first compiles.
  static std::shared_ptr<Shader> Create(ShaderSource source);
  static std::shared_ptr<Shader> Find(std::string_view name);

  static const std::shared_ptr<Shader>& Lit();      // "Driller/Lit": _Color, _EmissionColor, _MainTex
  static const std::shared_ptr<Shader>& Unlit();    // "Driller/Unlit": _Color, _MainTex
  static const std::shared_ptr<Shader>& Particle(); // "Driller/Particle": _MainTex, _Roundness
  static const std::shared_ptr<Shader>& Line();     // "Driller/Line": _MainTex
  static const std::shared_ptr<Shader>& Error();    // magenta, drawn instead of a broken mesh shader

  // Global properties: what a shader's uniform reads when its material does not set it.
  static void SetGlobalFloat(PropertyId id, float value);
  static void SetGlobalVector(PropertyId id, const glm::vec4& value);
  static void SetGlobalColor(PropertyId id, const Color& value) { SetGlobalVector(id, value); }
  static void SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture);
  static float GetGlobalFloat(PropertyId id);
  static glm::vec4 GetGlobalVector(PropertyId id);
  static const PropertyBlock& Globals();
  static Texture* GlobalTexture(PropertyId id);

  explicit Shader(ShaderSource source);
  ~Shader() override;

  const std::string& Name() const { return _source.Name; }
  uint32_t Id() const { return _id; }
  VertexInput Input() const { return _source.Input; }
  const std::vector<InstancedProperty>& Instanced() const { return _source.Instanced; }
  PropertyId InstancedId(size_t index) const { return _instancedIds[index]; }
  // The instanced slot of a property, or -1 when it is not instanced.
  int InstancedIndex(PropertyId id) const;
  // Floats per instance: the model matrix plus one vec4 per instanced property.
  size_t InstanceFloats() const { return 16 + 4 * _instancedIds.size(); }

  // Compiles and links on first call; false (logged once with the GL messages) when broken.
  bool Compile();
  bool Use();
  const std::vector<Uniform>& Uniforms() const { return _uniforms; }
  int Location(EngineUniform u) const { return _engineLocations[size_t(u)]; }
  // Renderer bookkeeping: true when the program does not hold this camera's uniforms yet;
  // from then on it does.
  bool TakeCamera(uint64_t cameraStamp);
  void ReleaseGpu() override;

private:
  void Validate() const;
  void ReadUniforms();

  ShaderSource _source;
  uint32_t _id;
  std::vector<PropertyId> _instancedIds;
  std::vector<Uniform> _uniforms;
  std::array<int, size_t(EngineUniform::Count)> _engineLocations{};
  uint32_t _program = 0;
  uint64_t _cameraStamp = 0;
  bool _failed = false;
};

} // namespace Engine
