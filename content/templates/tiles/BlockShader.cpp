/*
 * Draws cave blocks with a procedural rock shader and holds the one shader and material they
 * share. The vertex stage passes on the block's local position and its per-instance values; the
 * fragment stage layers noise, strata and speckle into a colour, darkens it along cracks, lights
 * it and brightens the chamfers. Cracks need both a nearby Voronoi border and a point within reach
 * of the face's middle: at intensity 0.5 lines are 0.0285 wide in pattern units and fade out where
 * reach passes 0.42 to 0.58. At intensity 0 the Voronoi search is skipped.
 */
#include "content/templates/tiles/BlockShader.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Content {
namespace {
constexpr const char* Vertex = R"(out vec3 v_WorldPos;
out vec3 v_Normal;
out vec3 v_Local;
out vec4 v_Color;
out vec2 v_Offset;
out float v_Scale;
out float v_Cracks;
void main() {
  vec3 world = ObjectToWorld(a_Position);
  v_WorldPos = world;
  v_Normal = ObjectToWorldNormal(a_Normal);
  v_Local = a_Position;
  v_Color = _Color;
  v_Offset = _RandomOffset.xy;
  v_Scale = _ScaleVariation;
  v_Cracks = clamp(_CracksIntensity, 0.0, 1.0);
  gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// Value-noise rock with strata, lit chamfers, and Voronoi cracks that spread from a few seeds
// and widen as the intensity grows.
constexpr const char* Fragment = R"(in vec3 v_WorldPos;
in vec3 v_Normal;
in vec3 v_Local;
in vec4 v_Color;
in vec2 v_Offset;
in float v_Scale;
in float v_Cracks;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

float Fbm(vec3 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += amplitude * Noise(p);
    p *= 2.03;
    amplitude *= 0.5;
  }
  return sum;
}

vec2 Hash2(vec2 p) {
  p = vec2(dot(p, vec2(127.1, 311.7)), dot(p, vec2(269.5, 183.3)));
  return fract(sin(p) * 43758.5453);
}

// Distance to the nearest border between Voronoi cells.
float VoronoiEdge(vec2 x) {
  vec2 n = floor(x);
  vec2 f = fract(x);
  vec2 nearestCell = vec2(0.0);
  vec2 nearest = vec2(0.0);
  float best = 8.0;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      vec2 g = vec2(float(i), float(j));
      vec2 r = g + Hash2(n + g) - f;
      float d = dot(r, r);
      if (d < best) {
        best = d;
        nearest = r;
        nearestCell = g;
      }
    }
  best = 8.0;
  for (int j = -2; j <= 2; ++j)
    for (int i = -2; i <= 2; ++i) {
      vec2 g = nearestCell + vec2(float(i), float(j));
      vec2 r = g + Hash2(n + g) - f;
      vec2 d = r - nearest;
      if (dot(d, d) > 0.00001) best = min(best, dot(0.5 * (nearest + r), normalize(d)));
    }
  return best;
}

// The face's own 2D coordinates, picked by the dominant normal axis.
vec2 FaceCoordinates(vec3 local, vec3 normal) {
  vec3 a = abs(normal);
  if (a.z >= a.x && a.z >= a.y) return local.xy;
  if (a.x >= a.y) return local.zy;
  return local.xz;
}

float CrackMask(vec2 uv) {
  if (v_Cracks <= 0.0) return 0.0;
  vec2 p = uv * 2.4 + v_Offset * 5.0;
  float edge = VoronoiEdge(p);
  float width = mix(0.012, 0.045, v_Cracks);
  float line = 1.0 - smoothstep(width * 0.5, width, edge);
  // Cracks start near the middle of the face and reach the rim as the intensity grows.
  float reach = length(uv) * 1.5 + Fbm(vec3(uv * 3.0 + v_Offset.yx * 3.0, 1.7)) * 0.6 - 0.15;
  float spread = 1.0 - smoothstep(v_Cracks - 0.08, v_Cracks + 0.08, reach);
  return line * spread;
}

void main() {
  vec3 normal = normalize(v_Normal);
  vec3 p = v_Local * (3.0 * v_Scale) + vec3(v_Offset * 7.0, 0.0);
  float grain = Fbm(p);
  float strata = 0.5 + 0.5 * sin(p.y * 3.5 + grain * 4.0);
  float speckle = step(0.82, Noise(p * 6.0));
  vec3 albedo = v_Color.rgb * (0.7 + 0.5 * grain) * (0.88 + 0.12 * strata) + speckle * 0.06;

  float crack = CrackMask(FaceCoordinates(v_Local, normal));
  albedo *= 1.0 - 0.85 * crack;

  // Chamfers face away from the main axes: catch a highlight so each block reads on its own.
  vec3 a = abs(normal);
  float bevel = smoothstep(0.05, 0.35, 1.0 - max(a.x, max(a.y, a.z)));
  vec3 lit = ApplyLighting(albedo, normal, v_WorldPos);
  lit += bevel * (0.18 + 0.25 * v_Color.rgb) * (1.0 - crack);
  o_Color = vec4(lit, 1.0);
}
)";
} // namespace

const std::shared_ptr<Engine::Shader>& BlockShader() {
  // The property names must match the identifiers in the GLSL above. The defaults give a white,
  // uncracked block with an unshifted pattern at normal scale. A _ScaleVariation of 0 would
  // collapse the noise to a single tone per block, though cracks would still show, since they do
  // not use the scale. The alpha of _Color has no effect, as the output alpha is fixed at 1.
  static const std::shared_ptr<Engine::Shader> shader =
      Engine::Shader::Create({"Driller/Block",
                              Vertex,
                              Fragment,
                              {{"_Color", Engine::PropertyType::Vector, glm::vec4(1.0f)},
                               {"_RandomOffset", Engine::PropertyType::Vector, glm::vec4(0.0f)},
                               {"_ScaleVariation", Engine::PropertyType::Float, glm::vec4(1.0f)},
                               {"_CracksIntensity", Engine::PropertyType::Float, glm::vec4(0.0f)}}});
  return shader;
}

const std::shared_ptr<Engine::Material>& BlockMaterial() {
  // Built on the first call, which also creates the shader if nothing has asked for it yet; later
  // calls return the same material. A change made to it directly therefore reaches all its users.
  static const std::shared_ptr<Engine::Material> material = Engine::Material::Create(BlockShader(), "Block");
  return material;
}

} // namespace Content
