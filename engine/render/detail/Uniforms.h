#pragma once
#include "engine/render/detail/CameraView.h"

namespace Engine {
class Material;
class PropertyBlock;
class Shader;
} // namespace Engine

namespace Engine::Detail {
class GlState;
}

namespace Engine::Detail {

// Sets the camera and time uniforms once per program per camera.
void ApplyCamera(Shader& shader, const CameraView& view);
// Each material uniform reads, in order: the renderer's override, the material, the global
// property, zero. Samplers fall back to a white texture.
void ApplyMaterial(Shader& shader, const Material& material, const PropertyBlock* overrides);
// Readies a two-sided, depth-tested draw of a camera-built batch (lines, trails, particles):
// program, camera, material, blending. False when the material's shader cannot be used.
bool UseBatchMaterial(const Material& material, const CameraView& view, GlState& state, bool depthWrite);

} // namespace Engine::Detail
