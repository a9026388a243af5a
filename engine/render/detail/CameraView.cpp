/*
 * Snapshots a camera's matrices, pose and settings, and derives the six frustum planes that Sees
 * tests boxes against.
 */
#include "engine/render/detail/CameraView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine::Detail {

CameraView CameraView::From(const Camera& camera, uint64_t stamp) {
  CameraView v;
  v.Source = &camera;
  v.View = camera.ViewMatrix();
  v.Projection = camera.ProjectionMatrix();
  v.ViewProjection = v.Projection * v.View;
  v.Position = camera.GetTransform().Position();
  v.Forward = camera.GetTransform().Forward();
  v.Orthographic = camera.orthographic;
  v.CullingMask = camera.cullingMask;
  v.Pixels = camera.PixelRect();
  v.Stamp = stamp;
  // Planes of the clip volume (-w..w on each axis), read off the rows of the matrix.
  const glm::mat4& m = v.ViewProjection;
  glm::vec4 rows[4];
  // glm indexes columns first, so a row gathers one element from each column.
  for (int r = 0; r < 4; ++r) rows[r] = {m[0][r], m[1][r], m[2][r], m[3][r]};
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x and x <= w, meaning row 3 plus or minus row 0 gives at least
    // 0. The planes are not normalised; Sees needs only the sign, and AbsNormals carries the same
    // scale.
    v.Planes[size_t(axis * 2)] = rows[3] + rows[axis];
    v.Planes[size_t(axis * 2 + 1)] = rows[3] - rows[axis];
  }
  for (size_t i = 0; i < v.Planes.size(); ++i) v.AbsNormals[i] = glm::abs(glm::vec3(v.Planes[i]));
  return v;
}

} // namespace Engine::Detail
