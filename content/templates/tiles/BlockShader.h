#pragma once
#include <memory>

namespace Engine {
class Material;
class Shader;
} // namespace Engine

namespace Content {

// "Driller/Block": procedural rock for cave blocks. Per instance, without breaking the batch:
// "_Color" (rock tint), "_RandomOffset" (xy shifts the pattern), "_ScaleVariation" (pattern
// scale) and "_CracksIntensity" (0 clean, 1 fully cracked; clamped).
const std::shared_ptr<Engine::Shader>& BlockShader();
// The one material every block shares; tiles clone it, keeping the batch.
const std::shared_ptr<Engine::Material>& BlockMaterial();

} // namespace Content
