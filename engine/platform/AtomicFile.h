#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

// Writes the whole text to a temporary file beside path, flushes it to disk and renames it
// into place, so readers see either the old or the new contents, never a half file.
// Throws std::runtime_error with the path on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

} // namespace Engine
