/*
 * Holds the GLSL bodies of the built-in shaders and creates each one on the first call of its
 * accessor. The bodies rely on the preamble for their inputs, the camera block and o_Color, so
 * they cannot compile alone. Creating a shader also registers it, which means Find knows a
 * built-in name only after its accessor has run. A later shader registered under the same name
 * changes what Find returns, but not what the accessor returns.
 */
#include "engine/render/Shader.h"

namespace Engine {
namespace {
// _MainTex_ST scales the UV by xy and then shifts it by zw: with (2, 2, 0.5, 0), the UV (0.25, 1)
// becomes (1, 2). Colour and emission are per-instance inputs, so they have to be passed on to the
// fragment stage as varyings.
constexpr const char* LitVertex = R"(out vec3 v_Normal;
out vec3 v_WorldPos;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Emission;
void main() {
  vec3 world = ObjectToWorld(a_Position);
  v_WorldPos = world;
  v_Normal = ObjectToWorldNormal(a_Normal);
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = _Color;
  v_Emission = _EmissionColor.rgb;
  gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// The normal is normalized again because interpolation between vertices shortens it. Emission is
// added after lighting, so it shows at full strength in the dark.
constexpr const char* LitFragment = R"(in vec3 v_Normal;
in vec3 v_WorldPos;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Emission;
uniform sampler2D _MainTex;
void main() {
  vec4 albedo = texture(_MainTex, v_UV) * v_Color;
  o_Color = vec4(ApplyLighting(albedo.rgb, normalize(v_Normal), v_WorldPos) + v_Emission, albedo.a);
}
)";

constexpr const char* UnlitVertex = R"(out vec2 v_UV;
out vec4 v_Color;
void main() {
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = _Color;
  gl_Position = u_ViewProjection * vec4(ObjectToWorld(a_Position), 1.0);
}
)";

constexpr const char* UnlitFragment = R"(in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color; }
)";

// Positions arrive in world space, so only the camera transform is applied. The shape values are
// flat because they select a mode: interpolating them could blend one mode into another.
constexpr const char* SpriteVertex = R"(out vec4 v_Color;
out vec2 v_UV;
flat out vec2 v_Shape;
void main() {
  v_Color = a_Color;
  v_UV = a_UV;
  v_Shape = a_Shape;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// A particle's roundness blends a square (0) into a disc (1), its edge anti-aliased in screen
// space; strips keep their whole width. Blended sprites leave premultiplied, additive ones
// with no alpha, so both blend in one call. The shape is the same over a triangle, so the
// branch and fwidth stay uniform across each 2x2 block of pixels.
constexpr const char* SpriteFragment = R"(in vec4 v_Color;
in vec2 v_UV;
flat in vec2 v_Shape;
uniform sampler2D _MainTex;
void main() {
  vec4 c = texture(_MainTex, v_UV) * v_Color;
  if (v_Shape.x >= 0.0) {
    vec2 p = v_UV * 2.0 - 1.0;
    float d = mix(max(abs(p.x), abs(p.y)), length(p), v_Shape.x);
    c.a *= clamp((1.0 - d) / max(fwidth(d), 1e-4), 0.0, 1.0);
  }
  if (v_Shape.y > 1.5)
    o_Color = c;
  else
    o_Color = vec4(c.rgb * c.a, v_Shape.y > 0.5 ? 0.0 : c.a);
}
)";

// Uses nothing but the position and model matrix, so it can stand in for a mesh shader whatever
// properties that one declares.
constexpr const char* ErrorVertex =
    R"(void main() { gl_Position = u_ViewProjection * vec4(ObjectToWorld(a_Position), 1.0); }
)";

constexpr const char* ErrorFragment = R"(void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// White leaves the texture's colour unchanged when an instance sets no colour.
const InstancedProperty ColorProperty{"_Color", PropertyType::Vector, glm::vec4(1.0f)};
// Scale 1 and offset 0 leave the mesh's UVs as they are.
const InstancedProperty MainTexPlacement{"_MainTex_ST", PropertyType::Vector, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f)};
} // namespace

const std::shared_ptr<Shader>& Shader::Lit() {
  static const std::shared_ptr<Shader> shader =
      Create({"Driller/Lit",
              LitVertex,
              LitFragment,
              {ColorProperty, {"_EmissionColor", PropertyType::Vector, glm::vec4(0, 0, 0, 1)}, MainTexPlacement}});
  return shader;
}

const std::shared_ptr<Shader>& Shader::Unlit() {
  static const std::shared_ptr<Shader> shader =
      Create({"Driller/Unlit", UnlitVertex, UnlitFragment, {ColorProperty, MainTexPlacement}});
  return shader;
}

const std::shared_ptr<Shader>& Shader::Sprite() {
  // The instanced list must stay empty, because Validate rejects instanced properties on anything
  // but mesh shaders.
  static const std::shared_ptr<Shader> shader =
      Create({"Driller/Sprite", SpriteVertex, SpriteFragment, {}, VertexInput::Sprite});
  return shader;
}

const std::shared_ptr<Shader>& Shader::Error() {
  static const std::shared_ptr<Shader> shader = Create({"Driller/Error", ErrorVertex, ErrorFragment, {}});
  return shader;
}

} // namespace Engine
