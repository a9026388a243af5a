/*
 * Generates the basic shapes around the origin by feeding faces, polygons or vertex grids to a
 * MeshBuilder. The Make functions build a new mesh on each call, while the accessors without
 * parameters build theirs on first use and then return that same shared mesh, so replacing its
 * data changes it for every user. Flat shapes get one normal per face; sphere and capsule take
 * theirs from the direction out of a sphere's centre, which shades them smoothly.
 */
#include "engine/render/Meshes.h"

#include "engine/render/detail/MeshBuilder.h"

#include <array>
#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {
using Detail::MeshBuilder;

constexpr std::array<glm::vec3, 3> Axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};

// Any unit vector at right angles to the axis n.
glm::vec3 Perpendicular(const glm::vec3& n) { return std::abs(n.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0); }

// The faces lie 0.5 from the centre whatever halfSize is. At 0.5 they meet at the edges; a smaller
// value leaves gaps for the bevel strips and corners.
void AddCubeFaces(MeshBuilder& b, float halfSize) {
  for (const glm::vec3& axis : Axes)
    for (float s : {1.0f, -1.0f}) {
      glm::vec3 n = axis * s;
      // The cross product gives a direction lying in the face: for n = (1, 0, 0) it is (0, 0, 1).
      // It would be zero if Perpendicular returned a vector parallel to n.
      b.AddFace(n * 0.5f, n, glm::normalize(glm::cross(n, Perpendicular(n))), halfSize, halfSize);
    }
}

// The strip joining two neighbouring faces (normals a and b) of a bevelled cube.
void AddChamfer(MeshBuilder& b, const glm::vec3& na, const glm::vec3& nb, float h) {
  // Half the strip's length, along the edge both faces share. For +x and +y with h = 0.42, e is
  // (0, 0, 0.42), onA (0.5, 0.42, 0) and onB (0.42, 0.5, 0), so the strip's corners fall on the
  // corners of the two faces.
  glm::vec3 e = glm::cross(na, nb) * h;
  glm::vec3 onA = na * 0.5f + nb * h, onB = nb * 0.5f + na * h;
  b.AddPolygon({onA - e, onA + e, onB + e, onB - e}, glm::normalize(na + nb));
}

// Points on a sphere of radius r around centre; ring 0 is the top pole.
glm::vec3 SpherePoint(float r, int ring, int rings, int seg, int segments) {
  // Runs from 0 at the top pole to pi at the bottom, so with 16 rings ring 8 is the equator.
  float theta = glm::pi<float>() * float(ring) / float(rings);
  float phi = glm::two_pi<float>() * float(seg) / float(segments);
  return {r * std::sin(theta) * std::cos(phi), r * std::cos(theta), r * std::sin(theta) * std::sin(phi)};
}

// A grid of (rows + 1) x (segments + 1) vertices made into quads between neighbouring rows.
void AddGrid(MeshBuilder& b, uint32_t first, int rows, int segments) {
  // One more than the segments, because each row ends with a second vertex at the seam.
  const uint32_t stride = uint32_t(segments + 1);
  for (int r = 0; r < rows; ++r)
    for (int s = 0; s < segments; ++s) {
      // The quad's first corner: with 24 segments, row 1 and segment 2 give 27, and the other
      // corners are 28, 52 and 53. In a sphere's top row i and i + 1 are both at the pole, so the
      // first triangle has no area.
      uint32_t i = first + uint32_t(r) * stride + uint32_t(s);
      b.AddTriangle(i, i + 1, i + stride + 1);
      b.AddTriangle(i, i + stride + 1, i + stride);
    }
}
} // namespace

std::shared_ptr<Mesh> Meshes::MakeBevelledBlock(float bevel) {
  // Half the width left to each flat face: a bevel of 0.08 gives 0.42. The bevel should stay
  // between 0 and 0.5, as h is negative beyond that.
  const float h = 0.5f - bevel;
  MeshBuilder b;
  AddCubeFaces(b, h);
  // Three axis pairs times four sign choices cover the cube's 12 edges; j starts after i so that
  // no pair comes twice.
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = i + 1; j < 3; ++j)
      for (float si : {1.0f, -1.0f})
        for (float sj : {1.0f, -1.0f}) AddChamfer(b, Axes[i] * si, Axes[j] * sj, h);
  // One triangle for each of the 8 corners, joining the nearest corners of three faces, such as
  // (0.5, 0.42, 0.42) on +x.
  for (float sx : {1.0f, -1.0f})
    for (float sy : {1.0f, -1.0f})
      for (float sz : {1.0f, -1.0f}) {
        glm::vec3 x(sx, 0, 0), y(0, sy, 0), z(0, 0, sz);
        b.AddPolygon({x * 0.5f + (y + z) * h, y * 0.5f + (x + z) * h, z * 0.5f + (x + y) * h},
                     glm::normalize(glm::vec3(sx, sy, sz)));
      }
  return b.Build("BevelledBlock");
}

std::shared_ptr<Mesh> Meshes::MakeSphere(int segments, int rings) {
  MeshBuilder b;
  // Both loops include their end value. The last column repeats the first one's positions but has
  // u = 1 instead of 0, so the texture does not run backwards across the last segment. Both counts
  // are divisors and must be above 0.
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      glm::vec3 p = SpherePoint(0.5f, r, rings, s, segments);
      b.AddVertex(p, glm::normalize(p), {float(s) / float(segments), float(r) / float(rings)});
    }
  AddGrid(b, 0, rings, segments);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Meshes::MakeCapsule(float height, float radius, int segments, int rings) {
  // Two hemispheres pulled apart: the upper half of the rings shifted up, the lower half down.
  const float shift = std::max(0.0f, height * 0.5f - radius);
  // An odd ring count rounds down, 7 to 6 in total, and at least one ring per half keeps the
  // divisor 2 * half above 0.
  const int half = std::max(1, rings / 2);
  MeshBuilder b;
  // The equator ring is emitted twice, first shifted up and then down, and the quads between the
  // copies form the straight wall. With 16 rings half is 8, so rows 8 and 9 both use ring 8.
  for (int r = 0; r <= 2 * half + 1; ++r) {
    int ring = r <= half ? r : r - 1;
    float dy = r <= half ? shift : -shift;
    for (int s = 0; s <= segments; ++s) {
      glm::vec3 p = SpherePoint(radius, ring, 2 * half, s, segments);
      glm::vec3 pos = p + glm::vec3(0, dy, 0);
      // The normal comes from the unshifted point, which keeps it horizontal along the wall. v
      // follows height, from 0 at the top to 1 at the bottom.
      b.AddVertex(pos, glm::normalize(p), {float(s) / float(segments), 0.5f - pos.y / (2.0f * (shift + radius))});
    }
  }
  AddGrid(b, 0, 2 * half + 1, segments);
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> Meshes::MakeCone(int segments) {
  MeshBuilder b;
  const glm::vec3 apex(0, 0.5f, 0);
  // The side slope: a normal tilted up by atan(r / h).
  const float ny = 0.5f / std::sqrt(1.25f);
  // With radius 0.5 and height 1 the normal is (1, 0.5) outwards and up, divided by its length
  // sqrt(1.25): about 0.894 and 0.447.
  const float nr = 1.0f / std::sqrt(1.25f);
  for (int s = 0; s < segments; ++s) {
    float a0 = glm::two_pi<float>() * float(s) / float(segments);
    float a1 = glm::two_pi<float>() * float(s + 1) / float(segments);
    float am = (a0 + a1) * 0.5f;
    glm::vec3 p0(0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0));
    glm::vec3 p1(0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1));
    uint32_t i0 = b.AddVertex(p0, {nr * std::cos(a0), ny, nr * std::sin(a0)}, {float(s) / float(segments), 1});
    uint32_t i1 = b.AddVertex(p1, {nr * std::cos(a1), ny, nr * std::sin(a1)}, {float(s + 1) / float(segments), 1});
    // The tip has no single normal, so each segment adds its own apex vertex facing the middle of
    // that segment.
    uint32_t ia =
        b.AddVertex(apex, {nr * std::cos(am), ny, nr * std::sin(am)}, {(float(s) + 0.5f) / float(segments), 0});
    b.AddTriangle(i0, i1, ia);
    // The base repeats the rim positions with normals pointing down; sharing the side's vertices
    // would blur the sharp edge.
    uint32_t c = b.AddVertex({0, -0.5f, 0}, {0, -1, 0}, {0.5f, 0.5f});
    uint32_t j0 = b.AddVertex(p0, {0, -1, 0}, {0.5f + p0.x, 0.5f + p0.z});
    uint32_t j1 = b.AddVertex(p1, {0, -1, 0}, {0.5f + p1.x, 0.5f + p1.z});
    b.AddTriangle(c, j0, j1);
  }
  return b.Build("Cone");
}

const std::shared_ptr<Mesh>& Meshes::Cube() {
  static const std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder b;
    AddCubeFaces(b, 0.5f);
    return b.Build("Cube");
  }();
  return mesh;
}

const std::shared_ptr<Mesh>& Meshes::BevelledBlock() {
  static const std::shared_ptr<Mesh> mesh = MakeBevelledBlock(0.08f);
  return mesh;
}

const std::shared_ptr<Mesh>& Meshes::Sphere() {
  static const std::shared_ptr<Mesh> mesh = MakeSphere(24, 16);
  return mesh;
}

const std::shared_ptr<Mesh>& Meshes::Capsule() {
  // Height 2 and radius 0.5 shift each hemisphere by 0.5, leaving a wall 1 high.
  static const std::shared_ptr<Mesh> mesh = MakeCapsule(2.0f, 0.5f, 24, 16);
  return mesh;
}

const std::shared_ptr<Mesh>& Meshes::Cone() {
  static const std::shared_ptr<Mesh> mesh = MakeCone(24);
  return mesh;
}

const std::shared_ptr<Mesh>& Meshes::Quad() {
  static const std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder b;
    // A single face towards -z, so a material that culls back faces shows it from that side only.
    b.AddFace({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 0.5f, 0.5f);
    return b.Build("Quad");
  }();
  return mesh;
}

} // namespace Engine
