/*
 * Uploads a batch of screen-space quads and draws it over the frame with a single shader for
 * boxes, plain textures and distance-field text. Draw has Create build the program and buffers on
 * first use, lets EnsureIndices enlarge the index buffer when a batch outgrows it, then streams
 * the vertices and issues a call per non-empty command. The index buffer depends only on the
 * number of quads, so it is kept between frames while the vertices are replaced. Release returns
 * the pass to its initial state, from which Draw can build it again.
 */
#include "engine/render/detail/ScreenPass.h"

#include "engine/render/Texture.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/GlProgram.h"

namespace Engine::Detail {
namespace {
// Positions arrive in pixels: 0 maps to -1 and u_ScreenSize to 1, so on a 1280 wide screen x = 320
// becomes -0.5. Y is not flipped, so it grows upwards like gl_FragCoord, which the fragment stage
// compares with the clip.
constexpr const char* Vertex = R"(precision highp float;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Fill;
layout(location = 3) in vec4 a_Outline;
layout(location = 4) in vec4 a_Shape;
layout(location = 5) in vec4 a_Params;
layout(location = 6) in vec4 a_Clip;
uniform vec2 u_ScreenSize;
out vec2 v_UV;
out vec4 v_Fill;
out vec4 v_Outline;
out vec4 v_Shape;
flat out vec4 v_Params;
flat out vec4 v_Clip;
void main() {
  v_UV = a_UV;
  v_Fill = a_Fill;
  v_Outline = a_Outline;
  v_Shape = a_Shape;
  v_Params = a_Params;
  v_Clip = a_Clip;
  gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes use a rounded-box distance in pixels (one pixel of anti-aliasing); text reads a
// distance field whose outline sits at 0.5. Each quad names its texture's slot and the pixels
// its clip keeps, so one call draws the whole layer. A slot is the same for a whole quad, so
// the branches and fwidth stay uniform across each 2x2 block of pixels.
constexpr const char* Fragment = R"(precision highp float;
in vec2 v_UV;
in vec4 v_Fill;
in vec4 v_Outline;
in vec4 v_Shape;
flat in vec4 v_Params;
flat in vec4 v_Clip;
uniform sampler2D u_Textures[8];
layout(location = 0) out vec4 o_Color;
float RoundBox(vec2 p, vec2 half_size, float r) {
  vec2 q = abs(p) - half_size + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
vec4 Sample(vec2 uv) {
  int slot = int(v_Params.w + 0.5);
  if (slot == 0) return texture(u_Textures[0], uv);
  if (slot == 1) return texture(u_Textures[1], uv);
  if (slot == 2) return texture(u_Textures[2], uv);
  if (slot == 3) return texture(u_Textures[3], uv);
  if (slot == 4) return texture(u_Textures[4], uv);
  if (slot == 5) return texture(u_Textures[5], uv);
  if (slot == 6) return texture(u_Textures[6], uv);
  return texture(u_Textures[7], uv);
}
void main() {
  if (any(lessThan(gl_FragCoord.xy, v_Clip.xy)) || any(greaterThanEqual(gl_FragCoord.xy, v_Clip.zw))) discard;
  if (v_Params.z < 0.5) {
    float d = RoundBox(v_Shape.xy, v_Shape.zw, v_Params.x);
    vec4 c = v_Fill;
    if (v_Params.y > 0.0) c = mix(v_Outline, v_Fill, clamp(0.5 - (d + v_Params.y), 0.0, 1.0));
    o_Color = vec4(c.rgb, c.a * clamp(0.5 - d, 0.0, 1.0));
  } else if (v_Params.z < 1.5) {
    o_Color = Sample(v_UV) * v_Fill;
  } else {
    float dist = Sample(v_UV).r;
    float w = max(fwidth(dist), 1e-4);
    o_Color = vec4(v_Fill.rgb, v_Fill.a * smoothstep(0.5 - w, 0.5 + w, dist));
  }
}
)";
} // namespace

bool ScreenPass::Create() {
  // A failed compile is remembered, so Draw does not try again every frame; Release clears the
  // mark.
  if (_program || _failed) return _program != 0;
  _program =
      Gl::CompileProgram("Screen", std::string(Gl::VersionLine) + Vertex, std::string(Gl::VersionLine) + Fragment);
  if (!_program) {
    _failed = true;
    return false;
  }
  glUseProgram(_program);
  GLint units[ScreenBatch::MaxTextures];
  // Sampler i reads texture unit i, matching the units Draw binds to. The program keeps these
  // values, so setting them once is enough, but it must be in use at the time.
  for (GLint i = 0; i < GLint(ScreenBatch::MaxTextures); ++i) units[i] = i;
  glUniform1iv(glGetUniformLocation(_program, "u_Textures"), GLsizei(ScreenBatch::MaxTextures), units);
  _screenSizeLocation = glGetUniformLocation(_program, "u_ScreenSize");
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ebo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  using V = ScreenBatch::Vertex;
  // Each attribute records the buffer bound to GL_ARRAY_BUFFER at this moment, so _vbo has to be
  // bound first. The locations match those in the vertex shader.
  Gl::VertexFloats(0, 2, sizeof(V), offsetof(V, Position));
  Gl::VertexFloats(1, 2, sizeof(V), offsetof(V, UV));
  Gl::VertexBytes(2, 4, sizeof(V), offsetof(V, Fill));
  Gl::VertexBytes(3, 4, sizeof(V), offsetof(V, Outline));
  Gl::VertexFloats(4, 4, sizeof(V), offsetof(V, Shape));
  Gl::VertexFloats(5, 4, sizeof(V), offsetof(V, Params));
  Gl::VertexFloats(6, 4, sizeof(V), offsetof(V, Clip));
  return true;
}

// Requires _vao to be bound, because the element buffer binding is stored in the vertex array;
// Draw binds it before calling.
void ScreenPass::EnsureIndices(size_t quads) {
  if (quads <= _indexedQuads) return;
  // Capacity starts at 256 quads and doubles, so a batch of 300 gets 512 and small increases
  // rarely cause another upload.
  size_t wanted = std::max<size_t>(256, _indexedQuads);
  while (wanted < quads) wanted *= 2;
  _indices.resize(wanted * 6);
  for (size_t q = 0; q < wanted; ++q) {
    const uint32_t v = uint32_t(q * 4);
    // Four corners make two triangles sharing the diagonal from the first to the third: quad 1
    // gets 4, 5, 6 and 4, 6, 7.
    const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(quad, quad + 6, _indices.begin() + long(q * 6));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(uint32_t)), _indices.data(),
               GL_STATIC_DRAW);
  _indexedQuads = wanted;
}

void ScreenPass::Draw(const ScreenBatch& batch, const glm::ivec2& screen, GlState& state, RenderStats& stats) {
  if (batch.Commands().empty() || !Create()) return;
  glUseProgram(_program);
  glUniform2f(_screenSizeLocation, float(screen.x), float(screen.y));
  glBindVertexArray(_vao);
  EnsureIndices(batch.QuadCount());
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  const auto& vertices = batch.Vertices();
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ScreenBatch::Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  // The quads cover the finished frame in batch order, so depth plays no part. The scissor is off
  // because each quad carries its own clip to the shader.
  state.Blend(RenderMode::Transparent);
  state.Cull(CullMode::Off);
  state.DepthTest(false);
  state.DepthWrite(false);
  state.Scissor(false);
  for (const ScreenBatch::Command& c : batch.Commands()) {
    if (c.QuadCount == 0) continue;
    for (uint32_t i = 0; i < c.TextureCount; ++i) c.Textures[i]->Bind(int(i));
    // The last argument is a byte offset into the index buffer: FirstQuad 10 starts at 10 * 6 * 4
    // = 240.
    glDrawElements(GL_TRIANGLES, GLsizei(c.QuadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(c.FirstQuad) * 6 * sizeof(uint32_t)));
    ++stats.DrawCalls;
  }
  stats.ScreenQuads += int(batch.QuadCount());
}

void ScreenPass::Release() {
  // Create makes the vertex array and buffers only after the program compiles, so without a
  // program there is nothing to delete.
  if (_program) {
    glDeleteProgram(_program);
    glDeleteVertexArrays(1, &_vao);
    GLuint buffers[] = {_vbo, _ebo};
    glDeleteBuffers(2, buffers);
  }
  _program = _vao = _vbo = _ebo = 0;
  // A new index buffer starts empty; a stale count here would make EnsureIndices skip filling it.
  _indexedQuads = 0;
  _failed = false;
}

} // namespace Engine::Detail
