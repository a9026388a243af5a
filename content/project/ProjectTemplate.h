#pragma once

namespace Content {

// Registers the "ProjectContext" template: the save manager, the backend stand-in and the
// project context that binds them, with the chapter catalogue.
void RegisterProjectTemplate();
// The chapter (0-based) that a run entered before any chapter was chosen plays: the runner's
// --chapter. Kept by the current runtime; 0 until set.
void SetFirstRunChapter(int chapterIndex);

} // namespace Content
