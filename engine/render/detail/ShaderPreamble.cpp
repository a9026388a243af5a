/*
 * Assembles complete GLSL sources by putting declarations in front of a shader's own body. Both
 * stages begin with the version line and the shared frame block; the vertex stage then adds inputs
 * for meshes or sprites, and the fragment stage adds its output and the lighting helper. Attribute
 * locations written here must agree with those the vertex buffers are set up with.
 */
#include "engine/render/detail/ShaderPreamble.h"

#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/GlProgram.h"

#include <fmt/format.h>

namespace Engine::Detail {
namespace {
// The frame's constants in one block (FrameUniforms.h), set once per camera for every program.
constexpr const char* Common = R"(precision highp float;
precision highp int;
layout(std140) uniform DrillerFrame {
  mat4 u_View;
  mat4 u_Projection;
  mat4 u_ViewProjection;
  vec3 u_CameraPosition;
  float u_Time;
  vec4 _LightDirection;
  vec4 _LightColor;
  vec4 _AmbientColor;
  float _RimStrength;
};
)";

// A mat4 attribute takes four locations, so i_Model fills 3 to 6. For the normal, a scale of 2
// along x gives 1/4 * 2 = 1/2, the inverse scale that keeps it perpendicular to the stretched
// surface.
constexpr const char* MeshInputs = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in mat4 i_Model;
vec3 ObjectToWorld(vec3 p) { return (i_Model * vec4(p, 1.0)).xyz; }
// The inverse transpose of a rotation-and-scale matrix, without inverting per vertex.
vec3 ObjectToWorldNormal(vec3 n) {
  mat3 m = mat3(i_Model);
  vec3 inverseScaleSq = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  return normalize(m * (n * inverseScaleSq));
}
)";

// Unlike the mesh inputs there is no model matrix, as sprite positions are already in world space.
// Locations 4 and 5 overlap i_Model's, which is fine because a program gets one set or the other.
constexpr const char* SpriteInputs = R"(layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 4) in vec4 a_Color;
layout(location = 5) in vec2 a_Shape;
)";

// Directional light, ambient, and a little rim light so silhouettes separate from the cave.
constexpr const char* FragmentHelpers = R"(layout(location = 0) out vec4 o_Color;
vec3 ApplyLighting(vec3 albedo, vec3 normal, vec3 worldPos) {
  vec3 toLight = -normalize(_LightDirection.xyz);
  float diffuse = max(dot(normal, toLight), 0.0);
  vec3 toEye = normalize(u_CameraPosition - worldPos);
  float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0) * _RimStrength;
  return albedo * (_AmbientColor.rgb + _LightColor.rgb * diffuse) + rim * _LightColor.rgb * (0.5 + 0.5 * albedo);
}
)";

// Declares one input per instanced property, at consecutive locations in list order, so reordering
// the list moves the attributes. Anything that is not a Float is declared as vec4.
std::string InstancedInputs(const ShaderSource& source) {
  std::string out;
  for (size_t i = 0; i < source.Instanced.size(); ++i) {
    const InstancedProperty& p = source.Instanced[i];
    out += fmt::format("layout(location = {0}) in {1} {2};\n", Gl::Attr::Instanced + i,
                       p.Type == PropertyType::Float ? "float" : "vec4", p.Name);
  }
  return out;
}
} // namespace

std::string VertexStage(const ShaderSource& source) {
  std::string out = std::string(Gl::VersionLine) + Common;
  switch (source.Input) {
  case VertexInput::Mesh:
    out += MeshInputs + InstancedInputs(source);
    break;
  case VertexInput::Sprite:
    out += SpriteInputs;
    break;
  }
  // The directive restarts line numbering, so compile errors point into the shader's own body
  // rather than the assembled text.
  return out + "#line 1\n" + source.Vertex;
}

std::string FragmentStage(const ShaderSource& source) {
  return std::string(Gl::VersionLine) + Common + FragmentHelpers + "#line 1\n" + source.Fragment;
}

} // namespace Engine::Detail
