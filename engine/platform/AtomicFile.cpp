/*
 * Writes, reads, backs up and sets aside whole files through POSIX calls, so that an interrupted
 * write leaves the old contents in place. WriteFileAtomically fills a new file next to the target,
 * flushes it, renames it over the target and then flushes the folder. WriteFileKeepingBackup
 * builds on it and on ReadRegularFile. RemoveStrayTemporaries recognises leftovers by the same
 * mark and digit count that TemporaryName uses, so the two must change together.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {
namespace fs = std::filesystem;

// Takes the error number as a parameter so that callers read errno right after the failing call,
// before formatting can change it.
[[noreturn]] void Fail(std::string_view what, const fs::path& p, int error) {
  throw FileError(fmt::format("{} {}: {}", what, p.string(), std::strerror(error)));
}

[[noreturn]] void NotRegular(std::string_view what, const fs::path& p) {
  throw FileError(fmt::format("{} {}: not a regular file", what, p.string()));
}

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return _fd; }
  // Closing can report a late write error, so writers close explicitly.
  int Close() {
    const int result = ::close(_fd);
    // Cleared even when close fails, so the destructor does not close a number that may already
    // belong to another file.
    _fd = -1;
    return result;
  }

private:
  int _fd;
};

// Refuses to replace anything but a regular file: renaming over a link, a device or a FIFO
// would swap out something that is not ours to overwrite.
void RequireRegularOrAbsent(const fs::path& path) {
  struct stat st {};
  // lstat looks at a link itself and not at its target. Any lstat failure counts as absent here.
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) NotRegular("Cannot replace", path);
}

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr size_t TemporaryDigits = 12;

fs::path TemporaryName(const fs::path& path) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  fs::path tmp = path;
  // The mask keeps 48 bits, which fit 12 hex digits; zero padding holds the length fixed, so 0x2a
  // gives ".tmp-00000000002a".
  tmp += fmt::format("{}{:0{}x}", TemporaryMark, random() & 0xffffffffffffULL, TemporaryDigits);
  return tmp;
}

// name + ".tmp-" and the digits, or the fixed name + ".tmp" that earlier builds wrote through.
bool IsTemporaryOf(const std::string& candidate, const std::string& name) {
  if (candidate.size() <= name.size() || candidate.compare(0, name.size(), name) != 0) return false;
  const std::string_view rest = std::string_view(candidate).substr(name.size());
  if (rest == ".tmp") return true;
  // The exact length and the hex check keep neighbours such as save.tmp-old from matching save.
  if (rest.size() != TemporaryMark.size() + TemporaryDigits || rest.substr(0, TemporaryMark.size()) != TemporaryMark)
    return false;
  return rest.find_first_not_of("0123456789abcdef", TemporaryMark.size()) == std::string_view::npos;
}

// O_EXCL with O_NOFOLLOW never opens something planted under the name; a taken name is
// simply skipped.
int CreateTemporary(const fs::path& path, fs::path& tmp) {
  constexpr int Attempts = 32;
  for (int i = 0; i < Attempts; ++i) {
    tmp = TemporaryName(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void WriteAll(int fd, std::string_view text, const fs::path& tmp) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Cannot write", tmp, errno);
    // write may take fewer bytes than asked, so the next turn continues after the part already
    // written.
    done += static_cast<size_t>(n);
  }
}

void SyncFolder(const fs::path& path) {
  const int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place by now, so a folder that cannot be opened is not
  // an error.
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}
} // namespace

void WriteFileAtomically(const fs::path& path, std::string_view text) {
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw FileError(fmt::format("Cannot create {}: {}", path.parent_path().string(), ec.message()));
  }
  RequireRegularOrAbsent(path);
  fs::path tmp;
  FileDescriptor fd(CreateTemporary(path, tmp));
  if (fd.Get() < 0) Fail("Cannot create a temporary file beside", path, errno);
  try {
    WriteAll(fd.Get(), text, tmp);
    // Flushed before the rename; otherwise a crash could leave the final name pointing at contents
    // that never reached the disk.
    if (::fsync(fd.Get()) != 0) Fail("Cannot flush", tmp, errno);
    if (fd.Close() != 0) Fail("Cannot write", tmp, errno);
    // Checked again because what stands at path may have changed while the text was being written.
    RequireRegularOrAbsent(path);
    if (::rename(tmp.c_str(), path.c_str()) != 0) Fail("Cannot replace", path, errno);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  // Makes the rename itself durable.
  SyncFolder(path);
}

void WriteFileKeepingBackup(const fs::path& path, const fs::path& backup, std::string_view text, size_t maxBytes) {
  if (text.size() > maxBytes)
    throw FileError(fmt::format("Cannot write {}: {} bytes are more than the {} it may hold", path.string(),
                                text.size(), maxBytes));
  std::string previous;
  // The backup is finished before path is touched. An existing file that is a link or too large
  // throws here, which leaves both files as they were.
  if (ReadRegularFile(path, previous, maxBytes)) WriteFileAtomically(backup, previous);
  WriteFileAtomically(path, text);
}

bool ReadRegularFile(const fs::path& path, std::string& text, size_t maxBytes) {
  text.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    if (errno == ELOOP) NotRegular("Cannot read", path);
    Fail("Cannot read", path, errno);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) NotRegular("Cannot read", path);
  auto tooLarge = [&](uint64_t size) {
    throw FileError(
        fmt::format("Cannot read {}: it holds {} bytes, more than the {} allowed", path.string(), size, maxBytes));
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) tooLarge(static_cast<uint64_t>(st.st_size));
  // One byte more than allowed shows a file that grew since fstat.
  text.resize(std::min(static_cast<size_t>(st.st_size), maxBytes) + 1);
  size_t done = 0;
  for (;;) {
    // A full buffer means the file may go on. With maxBytes 10 and a size of 4 the buffer starts
    // at 5 and grows to 10, then 11; filling the eleventh byte proves the file too large.
    if (done == text.size()) {
      if (done > maxBytes) tooLarge(done);
      text.resize(std::min(text.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd.Get(), text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Cannot read", path, errno);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  text.resize(done);
  return true;
}

void RemoveStrayTemporaries(const fs::path& path) {
  const std::string name = path.filename().string();
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ec)) {
    if (!IsTemporaryOf(entry.path().filename().string(), name)) continue;
    // The link itself is judged and unlinked, not its target; folders and devices under a matching
    // name stay.
    const fs::file_type type = entry.symlink_status(ec).type();
    if (type != fs::file_type::regular && type != fs::file_type::symlink) continue;
    if (::unlink(entry.path().c_str()) == 0)
      Log::Info("Removed {}, left by a write that was cut short", entry.path().string());
  }
}

fs::path MoveAside(const fs::path& path, std::string_view suffix) {
  fs::path aside = path;
  aside += suffix;
  std::error_code ec;
  // symlink_status: a dangling link under a name still takes that name.
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    // Rebuilt from path each time, or the numbers would pile up as .corrupt.1.2.
    aside = path;
    aside += fmt::format("{}.{}", suffix, n);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) Fail("Cannot move aside", path, errno);
  return aside;
}

} // namespace Engine
