#pragma once

namespace Content {

// Registers the "ProjectContext" template: the save manager, the backend stand-in and the
// project context that binds them.
void RegisterProjectTemplate();

} // namespace Content
