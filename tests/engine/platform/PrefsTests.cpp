/*
 * Checks how preferences are stored as JSON, recovered from a backup and held back for a later
 * write. Each test points the data folder at its own _dir, then compares what the getters return
 * with the text of prefs.json and its .bak and .corrupt neighbours. Loading happens at the first
 * access after a Reload, so a test can put files in place after SetUp and still have them read.
 */
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"

#include <sys/stat.h>

namespace fs = std::filesystem;
using Engine::Prefs;

namespace {
class PrefsTest : public PlatformTests::TempFolder {
protected:
  void SetUp() override {
    TempFolder::SetUp();
    // The override needs the folder from the base SetUp, and Reload then drops values cached from
    // an earlier one.
    Engine::DataFolder::Override(_dir);
    Prefs::Reload();
  }
  void TearDown() override {
    // Done while the base fixture still has its folder, so the next test does not start with these
    // values.
    Prefs::Reload();
    TempFolder::TearDown();
  }
  fs::path File() const { return _dir / "prefs.json"; }
  fs::path Aside(const std::string& suffix) const { return _dir / ("prefs.json" + suffix); }
};
} // namespace

TEST_F(PrefsTest, ABrokenFileIsKeptAsideEveryTimeAndTheBackupStandsIn) {
  Prefs::SetString("CustomerId", "c-17");
  // This second write moves the first version, without Launches, to the backup.
  Prefs::SetInt("Launches", 3);
  EXPECT_EQ(ReadText(Aside(".bak")), R"({"CustomerId":"c-17"})");
  // The first text is cut short; the second is valid JSON but not an object. The backup must
  // survive the first recovery, or the second pass would find nothing to load.
  for (const char* broken : {"{\"CustomerId\":", "[1]"}) {
    WriteText(File(), broken);
    Engine::LogCapture log;
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("CustomerId"), "c-17") << broken;
    EXPECT_FALSE(Prefs::HasKey("Launches")) << "the backup is the file before the last write";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, File().string()));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, Aside(".bak").string()));
    EXPECT_EQ(ReadText(File()), R"({"CustomerId":"c-17"})") << "written back at once";
  }
  EXPECT_EQ(ReadText(Aside(".corrupt")), "{\"CustomerId\":");
  // The second broken file gets a number, so the first one is not overwritten.
  EXPECT_EQ(ReadText(Aside(".corrupt.1")), "[1]");
}

TEST_F(PrefsTest, AMissingFileLoadsTheBackupAndWritesItBack) {
  WriteText(Aside(".bak"), R"({"CustomerId":"c-17"})");
  EXPECT_EQ(Prefs::GetString("CustomerId"), "c-17");
  EXPECT_EQ(ReadText(File()), R"({"CustomerId":"c-17"})");
}

TEST_F(PrefsTest, OnlyARegularFileOfSaneSizeIsRead) {
  const fs::path elsewhere = _dir / "elsewhere.json";
  WriteText(elsewhere, R"({"CustomerId":"planted"})");
  // Valid JSON that is 17 bytes over the limit because of the text around the value, so size is
  // the only ground for turning it down.
  const std::string oversized = R"({"CustomerId":")" + std::string(Prefs::MaxFileBytes, 'x') + "\"}";
  struct Case {
    const char* Kind;
    std::function<void()> Make;
    fs::file_type Type;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0); }, fs::file_type::fifo},
      {"link", [&] { fs::create_symlink(elsewhere, File()); }, fs::file_type::symlink},
      {"folder", [&] { fs::create_directory(File()); }, fs::file_type::directory},
      {"oversized", [&] { WriteText(File(), oversized); }, fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    // Clears what the last case left, including its .corrupt file, so that name is free again.
    for (const auto& entry : fs::directory_iterator(_dir))
      if (entry.path() != elsewhere) fs::remove_all(entry.path());
    WriteText(Aside(".bak"), R"({"CustomerId":"c-17"})");
    c.Make();
    Engine::LogCapture log;
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("CustomerId"), "c-17");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, File().string()));
    // The type is read without following links, so this also shows that the entry was moved and
    // not copied.
    EXPECT_EQ(fs::symlink_status(Aside(".corrupt")).type(), c.Type) << "kept aside as it was";
    // The cut keeps a failure from printing the whole oversized file. The expected text is 21
    // characters, so anything longer still differs.
    EXPECT_EQ(ReadText(File()).substr(0, 40), R"({"CustomerId":"c-17"})");
  }
  // Neither the read nor the write back went through the link.
  EXPECT_EQ(ReadText(elsewhere), R"({"CustomerId":"planted"})");
}

TEST_F(PrefsTest, HeldChangesAreWrittenByTheNextFlushOrWrite) {
  Prefs::SetFloat("MusicVolume", 0.5f, Prefs::Write::Later);
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_TRUE(Prefs::HasUnwrittenChanges());
  Prefs::Flush();
  EXPECT_FALSE(Prefs::HasUnwrittenChanges());
  EXPECT_EQ(ReadText(File()), R"({"MusicVolume":0.5})");

  Prefs::SetFloat("MusicVolume", 0.25f, Prefs::Write::Later);
  Prefs::SetInt("Haptics", 1);
  // The held volume goes out together with the launch of the Haptics write, and keys come out in
  // sorted order.
  EXPECT_EQ(ReadText(File()), R"({"Haptics":1,"MusicVolume":0.25})") << "a write takes held changes along";

  Prefs::SetFloat("MusicVolume", 0.75f, Prefs::Write::Later);
  // The 0.75 was not flushed, so Reload has to carry it over.
  Prefs::Reload();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.75f) << "nothing held is forgotten";
}

TEST_F(PrefsTest, NumbersOutOfRangeGiveTheFallback) {
  // 1e300 fits neither int nor float, and -3e9 lies below the smallest 32-bit int, about -2.147e9.
  // 2.5 is cut to 2 for an int, and the string "7" is not converted.
  WriteText(File(), R"({"a":1e300,"b":-3e9,"c":2.5,"d":"7"})");
  EXPECT_EQ(Prefs::GetInt("a", -1), -1);
  EXPECT_EQ(Prefs::GetInt("b", -1), -1);
  EXPECT_EQ(Prefs::GetInt("c", -1), 2);
  EXPECT_EQ(Prefs::GetInt("d", -1), -1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("a", -1.0f), -1.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("c", -1.0f), 2.5f);
}
