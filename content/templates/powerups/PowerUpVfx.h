#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The fireball, smoke and flying grit of a bomb going off.
void BuildBombBlastVfx(Engine::GameObject& root);
// A quick cyan pulse where a scan starts.
void BuildScanVfx(Engine::GameObject& root);
// A column of violet sparkles where the hero leaves or arrives by teleport.
void BuildTeleportVfx(Engine::GameObject& root);

} // namespace Content
