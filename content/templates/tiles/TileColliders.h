#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// A static one-cell box on the "Tile" layer, for tiles and walls.
void AddTileCollider(Engine::GameObject& root);

} // namespace Content
