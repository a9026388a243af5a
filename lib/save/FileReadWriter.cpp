#include "lib/save/FileReadWriter.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Kiv::Save {
namespace {
namespace fs = std::filesystem;

// False when there is no file; throws when there is one that cannot be read.
bool ReadFile(const fs::path& path, std::string& text) {
  text.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in) throw std::runtime_error("Cannot read " + path.string());
  text = std::move(content).str();
  return true;
}

// Never reuses a name, so an older incident's bytes are not overwritten by a newer one.
fs::path FreeAsideName(const fs::path& source) {
  fs::path aside = source;
  aside += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = source;
    aside += ".corrupt." + std::to_string(n);
  }
  return aside;
}

void Remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) Engine::Log::Error("Cannot delete {}: {}", path.string(), ec.message());
}
} // namespace

FileReadWriter::FileReadWriter(std::string filename) : _filename(std::move(filename)) {
  if (_filename.empty() || _filename == "." || _filename == ".." || _filename.find_first_of("/\\") != std::string::npos)
    throw std::invalid_argument("Save file name '" + _filename + "' must be a plain file name");
}

const fs::path& FileReadWriter::Path() const {
  if (_path.empty()) _path = Engine::DataFolder::Path() / Subfolder / (_filename + ".sav");
  return _path;
}

fs::path FileReadWriter::BackupPath() const {
  fs::path backup = Path();
  backup += ".bak";
  return backup;
}

fs::path FileReadWriter::PathOf(Copy copy) const { return copy == Copy::Current ? Path() : BackupPath(); }

void FileReadWriter::OnSave(const std::string& rawSave) {
  std::string previous;
  if (ReadFile(Path(), previous)) Engine::WriteFileAtomically(BackupPath(), previous);
  Engine::WriteFileAtomically(Path(), rawSave);
}

bool FileReadWriter::OnTryLoad(std::string& rawSave, Copy copy) { return ReadFile(PathOf(copy), rawSave); }

void FileReadWriter::OnClear() {
  Remove(Path());
  Remove(BackupPath());
}

std::string FileReadWriter::OnSetAside(Copy copy) {
  const fs::path source = PathOf(copy);
  const fs::path aside = FreeAsideName(source);
  std::error_code ec;
  fs::rename(source, aside, ec);
  if (ec) return source.string() + " (could not be moved aside: " + ec.message() + ")";
  return aside.string();
}

std::string FileReadWriter::OnDescribe(Copy copy) const { return "file " + PathOf(copy).string(); }

} // namespace Kiv::Save
