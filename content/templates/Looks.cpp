/*
 * Building blocks for models made of simple meshes: Lit supplies a material, and Box hangs a mesh
 * drawn with it on a new child object.
 */
#include "content/templates/Looks.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Shader.h"

namespace Content {

// Makes a new material on each call, so callers that want many objects to share one must keep the
// pointer, as with a static.
std::shared_ptr<Engine::Material> Lit(const Engine::Color& color, const Engine::Color& emission) {
  auto m = Engine::Material::Create(Engine::Shader::Lit());
  m->SetColor(Engine::PropertyId("_Color"), color);
  m->SetColor(Engine::PropertyId("_EmissionColor"), emission);
  return m;
}

Engine::GameObject& Box(const char* name, Engine::Transform* parent, glm::vec3 position, glm::vec3 scale,
                        const std::shared_ptr<Engine::Material>& material, const std::shared_ptr<Engine::Mesh>& mesh) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->GetTransform().SetLocalPosition(position);
  go->GetTransform().SetLocalScale(scale);
  go->AddComponent<Engine::MeshRenderer>(mesh, material);
  return *go;
}

} // namespace Content
