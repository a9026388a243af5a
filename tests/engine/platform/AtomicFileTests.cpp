/*
 * Checks that saving replaces a file as a whole or leaves it untouched, that reading accepts only
 * regular files within a size limit, and that leftover temporary files are cleaned up. Every test
 * works inside its own _dir and compares file contents and the folder's list of names, so a stray
 * file shows up as well as wrong data. One table of non-regular things is shared by the writing
 * and the reading test.
 */
#include "TempFolder.h"
#include "engine/platform/AtomicFile.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;
using Engine::FileError;

namespace {
using AtomicFileTest = PlatformTests::TempFolder;

// Something that is not a regular file, planted at path; false when this machine will not
// let the test make it.
using Plant = bool (*)(const fs::path& path, const fs::path& outside);
// Make is a plain function pointer, so the lambdas in the table cannot capture and get both paths
// as arguments.
struct Planted {
  const char* Kind;
  Plant Make;
};
const Planted NotRegular[] = {
    {"link", [](const fs::path& p, const fs::path& outside) { return ::symlink(outside.c_str(), p.c_str()) == 0; }},
    {"dangling link",
     [](const fs::path& p, const fs::path& outside) {
       // Points at a name that does not exist, so code that follows the link would find nothing
       // there, or create a file there when writing.
       return ::symlink((outside.string() + ".none").c_str(), p.c_str()) == 0;
     }},
    {"fifo", [](const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0644) == 0; }},
    {"folder", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); }},
    {"device",
     [](const fs::path& p, const fs::path&) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
};

// Looks at the link itself. A status call that follows links would report a link to a regular file
// as regular.
fs::file_type TypeAt(const fs::path& p) { return fs::symlink_status(p).type(); }
} // namespace

TEST_F(AtomicFileTest, OnlyRegularFilesAreReplaced) {
  const fs::path outside = _dir / "outside";
  WriteText(outside, "not the game's");
  for (const Planted& plant : NotRegular) {
    SCOPED_TRACE(plant.Kind);
    const fs::path target = _dir / "data" / "player.sav";
    // The folder is rebuilt for each kind, so it holds just the planted entry and the count of 1
    // below is exact.
    fs::remove_all(target.parent_path());
    fs::create_directories(target.parent_path());
    if (!plant.Make(target, outside)) {
      // Reached when planting failed, which is excused for the device alone; any other kind fails
      // here.
      EXPECT_STREQ(plant.Kind, "device") << "only a device node needs privileges to make";
      continue;
    }
    const fs::file_type before = TypeAt(target);
    try {
      Engine::WriteFileAtomically(target, "progress");
      // Runs only if the write returned without throwing.
      ADD_FAILURE() << "replaced a " << plant.Kind;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(TypeAt(target), before);
    EXPECT_EQ(ReadText(outside), "not the game's");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1)
        << "nothing is left beside it";
  }
}

// The two names are ones a writer could choose for its temporary file, and both link to the
// outside file. The write must pick another name and leave the links in place. The second write
// covers replacing a file that already exists.
TEST_F(AtomicFileTest, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
  const fs::path outside = _dir / "outside";
  WriteText(outside, "not the game's");
  const fs::path target = _dir / "player.sav";
  for (const char* suffix : {".tmp", ".tmp-000000000000"}) {
    fs::path planted = target;
    planted += suffix;
    fs::create_symlink(outside, planted);
  }
  Engine::WriteFileAtomically(target, "progress");
  Engine::WriteFileAtomically(target, "more progress");
  EXPECT_EQ(ReadText(target), "more progress");
  EXPECT_EQ(ReadText(outside), "not the game's");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"outside", "player.sav", "player.sav.tmp", "player.sav.tmp-000000000000"}));
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const fs::path target = _dir / "player.sav";
  WriteText(target, "old");
  // A file size limit makes the write itself fail part-way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write return an error instead, so this has to come before the limit is lowered.
  auto* handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so it can be raised again without privileges. The 64 bytes written
  // below do not fit into 8.
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(Engine::WriteFileAtomically(target, std::string(64, 'x')), std::runtime_error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Put back after the limit is lifted, so no write in between can end the process.
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"player.sav"});
}

TEST_F(AtomicFileTest, ReadsOnlyRegularFilesOfAtMostTheirLimit) {
  const fs::path file = _dir / "prefs.json";
  std::string text = "stale";
  EXPECT_FALSE(Engine::ReadRegularFile(file, text, 16));
  // A missing file is no error, but the caller's old text must not survive it.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(Engine::ReadRegularFile(_dir / "missing" / "prefs.json", text, 16));

  // The limit is inclusive: 0 bytes pass a limit of 0 and 10 pass a limit of 10, while the 11
  // bytes below throw.
  for (const auto& [content, limit] : {std::pair<std::string, size_t>{"", 0}, {"0123456789", 10}}) {
    WriteText(file, content);
    ASSERT_TRUE(Engine::ReadRegularFile(file, text, limit));
    EXPECT_EQ(text, content);
  }
  WriteText(file, "01234567890");
  EXPECT_THROW(Engine::ReadRegularFile(file, text, 10), FileError);

  const fs::path outside = _dir / "outside";
  WriteText(outside, "{}");
  // The outside file is regular and only 2 bytes long, so reading through the link would succeed.
  // A dangling link must throw too and not count as a missing file.
  for (const Planted& plant : NotRegular) {
    SCOPED_TRACE(plant.Kind);
    const fs::path at = _dir / plant.Kind;
    if (!plant.Make(at, outside)) {
      EXPECT_STREQ(plant.Kind, "device") << "only a device node needs privileges to make";
      continue;
    }
    // A FIFO without a writer must not hold the read up.
    try {
      Engine::ReadRegularFile(at, text, 16);
      ADD_FAILURE() << "read a " << plant.Kind;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
  }
}

// A leftover is the target's full name plus .tmp, with or without a dash and exactly twelve
// characters. Ten or thirteen characters, another file's name or a folder do not match and stay.
TEST_F(AtomicFileTest, TemporaryFilesOfCutShortWritesAreRemoved) {
  const fs::path target = _dir / "player.sav";
  WriteText(target, "kept");
  for (const char* name : {"player.sav.tmp", "player.sav.tmp-0123456789ab", "player.sav.tmp-0123456789", "other.tmp",
                           "player.sav.bak.tmp-0123456789ab", "player.sav.tmp-0123456789abc"})
    WriteText(_dir / name, "x");
  // A link with a matching name is removed itself, and the file it points to keeps its text.
  fs::create_symlink(_dir / "player.sav", _dir / "player.sav.tmp-00000000000a");
  fs::create_directory(_dir / "player.sav.tmp-ffffffffffff");
  Engine::RemoveStrayTemporaries(target);
  EXPECT_EQ(Names(), (std::vector<std::string>{"other.tmp", "player.sav", "player.sav.bak.tmp-0123456789ab",
                                               "player.sav.tmp-0123456789", "player.sav.tmp-0123456789abc",
                                               "player.sav.tmp-ffffffffffff"}));
  EXPECT_EQ(ReadText(target), "kept");
}
