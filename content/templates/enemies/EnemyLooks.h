#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// Each enemy kind's model under its root, built from the engine's meshes and lit materials.
// Walkers and kamikazes face local +z (their walk turns them towards the camp); fliers and
// fallers do not turn, so they face the camp along -z as built.
void AddWalkerLooks(Engine::GameObject& root);
void AddFlierLooks(Engine::GameObject& root);
void AddFallerLooks(Engine::GameObject& root);
void AddKamikazeLooks(Engine::GameObject& root);
// The fliers' shot: a violet glowing ball with a short trail, unlike the turret's golden slugs.
void AddEnemyShotLooks(Engine::GameObject& root, float radius);

} // namespace Content
