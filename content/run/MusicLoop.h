#pragma once

namespace Content {

// Starts the music loop on the "Music" group in the active scene; it ends with the scene.
void PlayMusicLoop(float volume);

} // namespace Content
