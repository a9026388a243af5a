/*
 * Creates quad renderers and hands out their materials through plain functions, so a caller gets
 * by with a forward-declared MeshRenderer.
 */
#include "tests/gameplay/hero/ViewRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace HeroTests {

Engine::MeshRenderer* AddQuadRenderer(Engine::GameObject& object) {
  return object.AddComponent<Engine::MeshRenderer>(Engine::Meshes::Quad(), Engine::Material::Default());
}

Engine::Material& MaterialOf(Engine::MeshRenderer& renderer) { return renderer.GetMaterial(); }

} // namespace HeroTests
