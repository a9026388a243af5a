#pragma once
// Mesh renderers live in their own source file: the render and physics headers both define
// Engine::Bounds, so no file may include both.

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
} // namespace Engine

namespace HeroTests {

Engine::MeshRenderer* AddQuadRenderer(Engine::GameObject& object);
Engine::Material& MaterialOf(Engine::MeshRenderer& renderer);

} // namespace HeroTests
