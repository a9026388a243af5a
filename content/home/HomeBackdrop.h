#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The home scene's background: a cave at dusk, drawn with images: a gradient, hanging rock
// and a rocky floor with glints of ore.
void BuildHomeBackdrop(Engine::Transform& canvas);

} // namespace Content
