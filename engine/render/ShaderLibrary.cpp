#include "engine/render/Shader.h"

namespace Engine {
namespace {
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

constexpr const char* ParticleVertex = R"(out vec4 v_Color;
out vec2 v_UV;
void main() {
  vec3 right = vec3(u_View[0][0], u_View[1][0], u_View[2][0]);
  vec3 up = vec3(u_View[0][1], u_View[1][1], u_View[2][1]);
  float c = cos(i_Spin);
  float s = sin(i_Spin);
  vec2 corner = vec2(c * a_Position.x - s * a_Position.y, s * a_Position.x + c * a_Position.y) * i_Center.w;
  v_Color = i_Color;
  v_UV = a_UV;
  gl_Position = u_ViewProjection * vec4(i_Center.xyz + right * corner.x + up * corner.y, 1.0);
}
)";

// _Roundness blends a square (0) into a disc (1); the edge is anti-aliased in screen space.
constexpr const char* ParticleFragment = R"(in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Roundness;
void main() {
  vec2 p = v_UV * 2.0 - 1.0;
  float d = mix(max(abs(p.x), abs(p.y)), length(p), _Roundness);
  float mask = clamp((1.0 - d) / max(fwidth(d), 1e-4), 0.0, 1.0);
  o_Color = texture(_MainTex, v_UV) * v_Color * vec4(1.0, 1.0, 1.0, mask);
}
)";

constexpr const char* LineVertex = R"(out vec4 v_Color;
out vec2 v_UV;
void main() {
  v_Color = a_Color;
  v_UV = a_UV;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

constexpr const char* LineFragment = R"(in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color; }
)";

constexpr const char* ErrorVertex =
    R"(void main() { gl_Position = u_ViewProjection * vec4(ObjectToWorld(a_Position), 1.0); }
)";

constexpr const char* ErrorFragment = R"(void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

const InstancedProperty ColorProperty{"_Color", PropertyType::Vector, glm::vec4(1.0f)};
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

const std::shared_ptr<Shader>& Shader::Particle() {
  static const std::shared_ptr<Shader> shader =
      Create({"Driller/Particle", ParticleVertex, ParticleFragment, {}, VertexInput::Particle});
  return shader;
}

const std::shared_ptr<Shader>& Shader::Line() {
  static const std::shared_ptr<Shader> shader =
      Create({"Driller/Line", LineVertex, LineFragment, {}, VertexInput::Line});
  return shader;
}

const std::shared_ptr<Shader>& Shader::Error() {
  static const std::shared_ptr<Shader> shader = Create({"Driller/Error", ErrorVertex, ErrorFragment, {}});
  return shader;
}

} // namespace Engine
