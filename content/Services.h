#pragma once

namespace Content {

// Engine and library services that hook into the frame loop and the stored player settings,
// installed into the current runtime for a run of the game: the runner calls it, and so do
// tests and benchmarks that run the real game. Call after the platform (renderer, audio) is up.
void InstallServices();

} // namespace Content
