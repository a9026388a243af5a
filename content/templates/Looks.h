#pragma once
#include "engine/render/Color.h"
#include "engine/render/Meshes.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
class GameObject;
class Material;
class Transform;
} // namespace Engine

namespace Content {

// A lit material of one colour, glowing with emission (black: no glow).
std::shared_ptr<Engine::Material> Lit(const Engine::Color& color, const Engine::Color& emission = {0, 0, 0, 1});

// A drawn part of a model: a mesh (a cube unless told otherwise) under parent, placed and
// scaled in the parent's space.
Engine::GameObject& Box(const char* name, Engine::Transform* parent, glm::vec3 position, glm::vec3 scale,
                        const std::shared_ptr<Engine::Material>& material,
                        const std::shared_ptr<Engine::Mesh>& mesh = Engine::Meshes::Cube());

} // namespace Content
