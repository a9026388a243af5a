#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content {

// The banner that calls the hero to the camp when a wave comes while digging (part of the
// wave warning), under parent at the bottom centre, above the power-up bar; made inactive.
// Its red throbs so it catches the eye while digging.
Engine::GameObject& BuildWaveAlert(Engine::Transform& parent);

} // namespace Content
