/*
 * Stores a record's text in a file whose path is built from the checked name and then cached.
 * Saving passes both the current and the backup path to the platform's writer, while loading and
 * setting aside work on the one copy asked for. Clearing deletes both.
 */
#include "lib/save/FileReadWriter.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

#include <stdexcept>

namespace Kiv::Save {
namespace {
namespace fs = std::filesystem;

void Remove(const fs::path& path) {
  std::error_code ec;
  // With an error_code a failed delete does not throw, so OnClear still goes on to the backup; a
  // missing file is no error.
  fs::remove(path, ec);
  if (ec) Engine::Log::Error("Cannot delete {}: {}", path.string(), ec.message());
}
} // namespace

FileReadWriter::FileReadWriter(std::string filename) : _filename(std::move(filename)) {
  // Separators and dot names could lead the path out of the save folder.
  if (_filename.empty() || _filename == "." || _filename == ".." || _filename.find_first_of("/\\") != std::string::npos)
    throw std::invalid_argument("Save file name '" + _filename + "' must be a plain file name");
}

const fs::path& FileReadWriter::Path() const {
  if (_path.empty()) _path = Engine::DataFolder::Path() / Subfolder / (_filename + ".sav");
  return _path;
}

fs::path FileReadWriter::BackupPath() const {
  fs::path backup = Path();
  // Extends the name itself, giving a.sav.bak for a.sav, where / would add a path level.
  backup += ".bak";
  return backup;
}

fs::path FileReadWriter::PathOf(Copy copy) const { return copy == Copy::Current ? Path() : BackupPath(); }

// Oversized text is refused, keeping the loadable file on disk rather than one the next start
// would set aside.
void FileReadWriter::OnSave(const std::string& rawSave) {
  Engine::WriteFileKeepingBackup(Path(), BackupPath(), rawSave, MaxFileBytes);
}

bool FileReadWriter::OnTryLoad(std::string& rawSave, Copy copy) {
  Engine::RemoveStrayTemporaries(PathOf(copy));
  return Engine::ReadRegularFile(PathOf(copy), rawSave, MaxFileBytes);
}

void FileReadWriter::OnClear() {
  Remove(Path());
  Remove(BackupPath());
}

std::string FileReadWriter::OnSetAside(Copy copy) {
  try {
    return Engine::MoveAside(PathOf(copy), ".corrupt").string();
  } catch (const Engine::FileError& e) {
    // A failed move is reported in the returned text instead of thrown.
    return PathOf(copy).string() + " (" + e.what() + ")";
  }
}

std::string FileReadWriter::OnDescribe(Copy copy) const { return "file " + PathOf(copy).string(); }

} // namespace Kiv::Save
