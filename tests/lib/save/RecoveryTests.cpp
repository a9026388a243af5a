/*
 * Follows saves over several launches on one data folder, with the files damaged in between. A
 * launch registers a player and a currency model and remembers whether the player loaded; Relaunch
 * then ends the old runtime, which writes unsaved changes, and starts a new manager. The tests
 * check that a recovered backup becomes the current file at once, so that later launches and later
 * writes build on it. The last ones cover the size limit for writing and the preferences that are
 * held back for a later write.
 */
#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "home/PlayerModel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/FileReadWriter.h"

#include <functional>
#include <sys/stat.h>

using Kiv::Currency::CurrencyModel;

namespace {
// One run of the game as the tests see it. The models are shared pointers because the manager is
// given them too.
struct Launch {
  std::shared_ptr<Home::PlayerModel> Player = std::make_shared<Home::PlayerModel>();
  std::shared_ptr<CurrencyModel> Coins = std::make_shared<CurrencyModel>();
  std::optional<bool> PlayerLoaded;

  int Level() const { return Player->PlayerSave().Level; }
  void SetLevel(int level) {
    // Writes straight into the live record, which tells nobody, so the change event has to be
    // raised by hand afterwards.
    static_cast<Home::PlayerSave&>(Player->Save()).Level = level;
    Player->OnChanged().Raise();
  }
};

class RecoveryTest : public SaveFixture {
protected:
  // Registers the player and the coins as the project context does: a player whose file
  // does not load is a new player.
  std::unique_ptr<Launch> Start() {
    // The callback keeps a raw pointer to the launch, so the launch lives on the heap and its
    // address survives the return.
    auto launch = std::make_unique<Launch>();
    _manager->TryLoad(
        launch->Player,
        [l = launch.get()](bool ok) {
          l->PlayerLoaded = ok;
          if (!ok) l->Player->CreateNew();
        },
        "player");
    _manager->TryLoad(launch->Coins, nullptr, "currencies");
    return launch;
  }

  fs::path WithSuffix(const std::string& key, const std::string& suffix) const {
    return SavePath(key).string() + suffix;
  }
};
} // namespace

// Two saves leave level 8 and 501 coins as current and level 7 and 500 coins as backup. Damaging
// the current files must therefore bring back 7 and 500, and every launch after that has to start
// from there.
TEST_F(RecoveryTest, ARecoveredSaveIsKeptByEveryLaterLaunch) {
  {
    auto first = Start();
    first->SetLevel(7);
    first->Coins->ChangeCurrency("coin", 500.0f);
    _manager->Save();
    first->SetLevel(8);
    first->Coins->ChangeCurrency("coin", 1.0f);
    _manager->Save();
  }
  // Nothing has changed since the last save, so the quit inside Relaunch does not write over these
  // broken texts.
  WriteText(SavePath("player"), "{\"Level\":");
  WriteText(SavePath("currencies"), "");

  Relaunch();
  {
    Engine::LogCapture log;
    auto second = Start();
    EXPECT_EQ(second->PlayerLoaded, true);
    EXPECT_EQ(second->Level(), 7);
    EXPECT_EQ(second->Coins->GetValue("coin"), 500.0f);
    // Checked before any further save, so the load itself must have restored the current file.
    EXPECT_EQ(ReadText(SavePath("player")), R"({"Level":7})") << "written back at once";
    EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":500.0}})");
  }
  for (int launch = 3; launch <= 4; ++launch) {
    SCOPED_TRACE(launch);
    Relaunch();
    auto next = Start();
    EXPECT_EQ(next->PlayerLoaded, true);
    EXPECT_FALSE(next->Player->IsNewPlayer());
    EXPECT_EQ(next->Level(), 7);
    // Launch 3 finds 500 and launch 4 finds 505, because the 5 coins added at the end of a launch
    // are written when the next Relaunch quits it.
    EXPECT_EQ(next->Coins->GetValue("coin"), 500.0f + 5.0f * float(launch - 3));
    next->Coins->ChangeCurrency("coin", 5.0f);
  }
  // Quitting launch 4 writes 510 and turns 505 into the backup. The player has not changed since
  // its recovery, and its damaged text is still kept.
  Relaunch();
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":510.0}})");
  EXPECT_EQ(ReadText(WithSuffix("currencies", ".bak")), R"({"Currencies":{"coin":505.0}})");
  EXPECT_EQ(ReadText(WithSuffix("player", ".corrupt")), "{\"Level\":");
}

TEST_F(RecoveryTest, AMissingCurrentCopyLoadsTheBackupAndWritesItBack) {
  WriteText(WithSuffix("player", ".bak"), R"({"Level":4})");
  auto launch = Start();
  EXPECT_EQ(launch->PlayerLoaded, true);
  EXPECT_EQ(launch->Level(), 4);
  // The backup is copied back, not moved: both files exist afterwards with the same text.
  EXPECT_EQ(ReadText(SavePath("player")), R"({"Level":4})");
  EXPECT_EQ(ReadText(WithSuffix("player", ".bak")), R"({"Level":4})");
}

TEST_F(RecoveryTest, WhatIsNotARegularFileOfSaneSizeIsKeptAsideAndTheBackupStandsIn) {
  const fs::path elsewhere = _dir / "elsewhere.sav";
  // A valid save outside the folder, with a level that would show at once if the link were
  // followed.
  WriteText(elsewhere, R"({"Level":99})");
  // Well-formed JSON whose padding alone fills the limit, so only its size can be the reason to
  // refuse it.
  const std::string oversized =
      R"({"Level":3,"pad":")" + std::string(Kiv::Save::FileReadWriter::MaxFileBytes, ' ') + "\"}";
  struct Case {
    const char* Kind;
    std::function<void()> Make;
    fs::file_type Type;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(SavePath("player").c_str(), 0644), 0); }, fs::file_type::fifo},
      {"link", [&] { fs::create_symlink(elsewhere, SavePath("player")); }, fs::file_type::symlink},
      {"folder", [&] { fs::create_directory(SavePath("player")); }, fs::file_type::directory},
      {"oversized", [&] { WriteText(SavePath("player"), oversized); }, fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    fs::remove_all(_dir / "Save");
    // Also recreates the Save folder, which the Make step needs to exist.
    WriteText(WithSuffix("player", ".bak"), R"({"Level":5})");
    c.Make();
    Engine::LogCapture log;
    auto launch = Start();
    EXPECT_EQ(launch->PlayerLoaded, true);
    EXPECT_EQ(launch->Level(), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, SavePath("player").string()));
    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_EQ(fs::symlink_status(WithSuffix("player", ".corrupt")).type(), c.Type) << "kept aside as it was";
    EXPECT_EQ(fs::symlink_status(SavePath("player")).type(), fs::file_type::regular);
    // Cut to 40 characters to keep a failure message short should the oversized text still be
    // there. The expected text has only 11, so a longer file still fails.
    EXPECT_EQ(ReadText(SavePath("player")).substr(0, 40), R"({"Level":5})");
  }
  EXPECT_EQ(ReadText(elsewhere), R"({"Level":99})");
}

TEST_F(RecoveryTest, OversizedTextIsNotWrittenAndTheGoodFileStays) {
  WriteText(SavePath("player"), R"({"Level":2})");
  Kiv::Save::FileReadWriter store("player");
  // One byte over the limit is enough to be refused, and the throw must come before the existing
  // file is touched.
  EXPECT_THROW(store.Save(std::string(Kiv::Save::FileReadWriter::MaxFileBytes + 1, ' ')), Engine::FileError);
  EXPECT_EQ(ReadText(SavePath("player")), R"({"Level":2})");
}

TEST_F(RecoveryTest, HeldPreferencesAreWrittenOnPauseAndAtQuit) {
  const fs::path prefs = _dir / "prefs.json";
  Engine::Prefs::SetFloat("MusicVolume", 0.5f, Engine::Prefs::Write::Later);
  // Write::Later keeps the value in memory; not even the preferences file exists yet.
  EXPECT_FALSE(fs::exists(prefs));
  Engine::FrameLoop::SetApplicationPaused(true);
  EXPECT_EQ(ReadText(prefs), R"({"MusicVolume":0.5})");
  Engine::FrameLoop::SetApplicationPaused(false);

  // With automatic saving off for the manager, the preferences must still reach the disk at quit,
  // for which the runtime reset stands.
  _manager->autoSave = false;
  Engine::Prefs::SetFloat("MusicVolume", 0.25f, Engine::Prefs::Write::Later);
  Engine::Runtime::Reset();
  EXPECT_EQ(ReadText(prefs), R"({"MusicVolume":0.25})");
}
