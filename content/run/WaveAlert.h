#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content {

// The banner across the top of the screen while a wave is in progress (the wave manager's
// alert), under canvas; made inactive. Its red throbs so it catches the eye while digging.
Engine::GameObject& BuildWaveAlert(Engine::Transform& canvas);

} // namespace Content
