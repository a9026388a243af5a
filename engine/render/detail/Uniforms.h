#pragma once

namespace Engine {
class Material;
class PropertyBlock;
class Shader;
} // namespace Engine

namespace Engine::Detail {
class GlState;
}

namespace Engine::Detail {

// Each material uniform reads, in order: the renderer's override, the material, the global
// property, zero. Samplers fall back to a white texture. The camera, time and lighting come
// from the frame's uniform block (FrameUniforms.h).
void ApplyMaterial(Shader& shader, const Material& material, const PropertyBlock* overrides);
// Readies a two-sided, depth-tested draw of a camera-built batch (lines, trails, particles):
// program, material, blending. False when the material's shader cannot be used.
bool UseBatchMaterial(const Material& material, GlState& state, bool depthWrite);

} // namespace Engine::Detail
