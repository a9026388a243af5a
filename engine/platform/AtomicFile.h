#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Safe access to the player's files (saves, preferences, screenshots): only regular files are
// read or replaced, and nothing follows a link planted beside them.

/// What stands at a path cannot be used: it is not a regular file, it is too large, or the
/// system refused. The message names the path.
class FileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Writes the whole text to a new temporary file beside path (created exclusively under a
/// unique name, following no link), flushes it to disk and renames it into place, so readers
/// see either the old or the new contents, never a half file. Throws FileError when path
/// exists and is not a regular file (a link, a device, a FIFO, a folder) or the write fails;
/// a failed write leaves no temporary file behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

/// Replaces path with text as WriteFileAtomically does, first keeping the file that was there
/// (when it is a regular file of at most maxBytes bytes) as backup. Throws FileError, writing
/// nothing, when text itself holds more than maxBytes bytes: the file on disk then stays one
/// that ReadRegularFile with the same limit accepts.
void WriteFileKeepingBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                            std::string_view text, size_t maxBytes);

/// Reads the whole of the regular file at path into text. False when nothing is there. Throws
/// FileError when what is there is not a regular file (a link included), holds more than
/// maxBytes bytes or cannot be read. Never waits on a FIFO or a device.
bool ReadRegularFile(const std::filesystem::path& path, std::string& text, size_t maxBytes);

/// Deletes the temporary files that writes of path cut short (by a crash or a kill) left
/// beside it. Only regular files and links under the writer's own temporary names are touched.
void RemoveStrayTemporaries(const std::filesystem::path& path);

/// Renames whatever is at path to path + suffix, or the first free of suffix.1, suffix.2, ...,
/// so an earlier incident's bytes are never overwritten. Returns the new path; throws
/// FileError when the rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

} // namespace Engine
