/*
 * Checks when the save manager writes, what it writes and how it treats its stores. Models are
 * registered with TryLoad, changed, and then saved by a frame, the timer, a pause, a quit or a
 * direct call to Save; the tests read the resulting files as text. The first frame saves at once
 * and starts the waiting time, so tests about the timer or the pause run one frame before they
 * change anything. Preference stores, wiping the save folder and the file name check are covered
 * at the end.
 */
#include "SaveFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "home/PlayerModel.h"
#include "home/TalentModel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/FileReadWriter.h"
#include "lib/save/PlayerPrefReadWriter.h"
#include "lib/save/SaveUtils.h"

#include <optional>

using Kiv::Currency::CurrencyModel;
using Kiv::Save::SaveManager;

namespace {
class SaveManagerTest : public SaveFixture {
protected:
  // Registers a currency model under whatever key is asked for, as the manager does not tie keys
  // to model types. The callback keeps the pointer to loaded, so that variable has to live at
  // least as long as the registration call.
  std::shared_ptr<CurrencyModel> Register(const std::string& key, std::optional<bool>* loaded = nullptr) {
    auto model = std::make_shared<CurrencyModel>();
    _manager->TryLoad(
        model,
        [loaded](bool ok) {
          if (loaded) *loaded = ok;
        },
        key);
    return model;
  }

  static void RunSeconds(float seconds) {
    // Steps of 0.25 add up exactly in binary, so 4 seconds are exactly 16 frames.
    for (float t = 0.0f; t < seconds; t += 0.25f) Engine::FrameLoop::RunFrame(0.25f);
  }
};
} // namespace

TEST_F(SaveManagerTest, FirstLaunchWritesOnlyWhatChanged) {
  auto player = std::make_shared<Home::PlayerModel>();
  std::optional<bool> playerLoaded, talentsLoaded;
  _manager->TryLoad(
      player,
      [&](bool ok) {
        playerLoaded = ok;
        // Creating a new player counts as a change, which is why the player's file appears after
        // the first frame while the untouched talents and currencies get none.
        if (!ok) player->CreateNew();
      },
      "player");
  _manager->TryLoad(
      std::make_shared<Home::TalentModel>(), [&](bool ok) { talentsLoaded = ok; }, "talents");
  auto coins = Register("currencies");
  EXPECT_EQ(playerLoaded, false);
  EXPECT_EQ(talentsLoaded, false);

  Engine::FrameLoop::RunFrame(0.016f); // the first frame saves at once
  EXPECT_EQ(ReadText(SavePath("player")), R"({"Level":1})");
  EXPECT_FALSE(fs::exists(SavePath("talents")));
  EXPECT_FALSE(fs::exists(SavePath("currencies")));
  EXPECT_TRUE(player->IsNewPlayer());

  coins->ChangeCurrency("coin", 150.0f);
  // No frame runs after the coins change, so only the quit inside Relaunch can have written them.
  Relaunch();
  auto again = std::make_shared<Home::PlayerModel>();
  _manager->TryLoad(
      again, [&](bool ok) { playerLoaded = ok; }, "player");
  EXPECT_EQ(playerLoaded, true);
  EXPECT_FALSE(again->IsNewPlayer());
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":150.0}})") << "quitting writes what changed";
}

TEST_F(SaveManagerTest, TimerRunsOnRealTimeAlsoWhilePaused) {
  auto coins = Register("currencies");
  // Uses up the immediate first save; without it the change below would be written on the next
  // frame instead of by the timer.
  Engine::FrameLoop::RunFrame(0.016f);
  // Game time stands still from here, so a timer based on scaled time would not run out.
  Engine::Time::SetTimeScale(0.0f);
  coins->ChangeCurrency("coin", 5.0f);
  RunSeconds(4.0f);
  // No write after 4 seconds but one after 6: the waiting time ends somewhere between the two.
  EXPECT_FALSE(fs::exists(SavePath("currencies")));
  RunSeconds(2.0f);
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":5.0}})");
}

TEST_F(SaveManagerTest, WithoutAutoSaveOnlySaveWrites) {
  _manager->autoSave = false;
  auto coins = Register("currencies");
  coins->ChangeCurrency("coin", 1.0f);
  RunSeconds(10.0f);
  // Going to the background writes as well when automatic saving is on, so this way has to stay
  // silent too.
  Engine::FrameLoop::SetApplicationPaused(true);
  EXPECT_FALSE(fs::exists(SavePath("currencies")));
  Engine::FrameLoop::SetApplicationPaused(false);
  _manager->Save();
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":1.0}})");
}

TEST_F(SaveManagerTest, GoingToTheBackgroundWritesAtOnce) {
  auto coins = Register("currencies");
  Engine::FrameLoop::RunFrame(0.016f);
  coins->ChangeCurrency("coin", 2.0f);
  // No frame runs after the change, so the pause itself must do the writing.
  Engine::FrameLoop::SetApplicationPaused(true);
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":2.0}})");
  Engine::FrameLoop::SetApplicationPaused(false);
}

TEST_F(SaveManagerTest, EachWriteKeepsThePreviousFileAsBackup) {
  auto coins = Register("currencies");
  coins->ChangeCurrency("coin", 1.0f);
  _manager->Save();
  // The first write has no earlier file to keep, so there is no backup yet.
  EXPECT_FALSE(fs::exists(SavePath("currencies").string() + ".bak"));
  coins->ChangeCurrency("coin", 1.0f);
  _manager->Save();
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":2.0}})");
  EXPECT_EQ(ReadText(SavePath("currencies").string() + ".bak"), R"({"Currencies":{"coin":1.0}})");
  // The temporary file used for writing must not be left behind.
  EXPECT_FALSE(fs::exists(SavePath("currencies").string() + ".tmp"));
}

TEST_F(SaveManagerTest, RegisteringAgainReadsThePredecessorsChanges) {
  auto first = Register("chapters");
  first->ChangeCurrency("top", 1.0f);
  // The first model's change has not been saved by the test, yet its successor under the same key
  // must start from it. The final 2.0 is that 1 plus the second model's own 1.
  auto second = Register("chapters");
  EXPECT_EQ(second->GetValue("top"), 1.0f);
  second->ChangeCurrency("top", 1.0f);
  _manager->Save();
  EXPECT_EQ(ReadText(SavePath("chapters")), R"({"Currencies":{"top":2.0}})");
}

TEST_F(SaveManagerTest, AFailedWriteIsRetriedLater) {
  auto coins = Register("currencies");
  coins->ChangeCurrency("coin", 3.0f);
  // A plain file named Save makes it impossible to create anything below that path, so the write
  // is bound to fail.
  WriteText(_dir / "Save", "a file where the save folder belongs");
  {
    Engine::LogCapture log;
    _manager->Save();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "currencies.sav")) << "the failure is reported";
  }
  fs::remove(_dir / "Save");
  // Nothing has changed since the failed attempt. This writes only if the failure left the record
  // marked as unsaved.
  _manager->Save();
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":3.0}})");
}

TEST_F(SaveManagerTest, ClearAllEmptiesStoresButKeepsRecords) {
  auto coins = Register("currencies");
  // Two rounds, because only the second write creates a backup; with one, the backup check below
  // would prove nothing.
  for (int i = 0; i < 2; ++i) {
    coins->ChangeCurrency("coin", 4.0f);
    _manager->Save();
  }
  _manager->ClearAll();
  EXPECT_FALSE(fs::exists(SavePath("currencies")));
  EXPECT_FALSE(fs::exists(SavePath("currencies").string() + ".bak"));
  // The stores are empty, but the balance of 4 + 4 in memory is untouched.
  EXPECT_EQ(coins->GetValue("coin"), 8.0f);
}

TEST_F(SaveManagerTest, PreferenceStoreKeepsTextUnderItsKey) {
  auto coins = std::make_shared<CurrencyModel>();
  std::optional<bool> loaded;
  _manager->TryLoad(
      coins, [&](bool ok) { loaded = ok; }, std::make_unique<Kiv::Save::PlayerPrefReadWriter>("wallet"));
  // A preference that does not exist counts as not loaded.
  EXPECT_EQ(loaded, false);
  coins->ChangeCurrency("coin", 6.0f);
  _manager->Save();
  EXPECT_EQ(Engine::Prefs::GetString("wallet"), R"({"Currencies":{"coin":6.0}})");

  // The coins have just been saved, so registering the key again has no pending change to write
  // over this broken text.
  Engine::Prefs::SetString("wallet", "{\"Currencies\":");
  Engine::LogCapture log;
  auto reloaded = std::make_shared<CurrencyModel>();
  _manager->TryLoad(
      reloaded, [&](bool ok) { loaded = ok; }, std::make_unique<Kiv::Save::PlayerPrefReadWriter>("wallet"));
  EXPECT_EQ(loaded, false);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "preference 'wallet'"));
  EXPECT_EQ(Engine::Prefs::GetString("wallet.corrupt"), "{\"Currencies\":");
  // The broken text has moved to its own key, so the next load finds no value instead of failing
  // on the same text again.
  EXPECT_FALSE(Engine::Prefs::HasKey("wallet"));

  // Valid JSON, but an array instead of a record, and kept aside in the same way.
  Engine::Prefs::SetString("wallet", "[]");
  _manager->TryLoad(std::make_shared<CurrencyModel>(), nullptr,
                    std::make_unique<Kiv::Save::PlayerPrefReadWriter>("wallet"));
  EXPECT_EQ(Engine::Prefs::GetString("wallet.corrupt"), "{\"Currencies\":") << "an earlier incident stays";
  EXPECT_EQ(Engine::Prefs::GetString("wallet.corrupt.1"), "[]");
}

TEST_F(SaveManagerTest, ClearSaveOnDiskDeletesTheWholeFolder) {
  WriteText(SavePath("player"), "{}");
  // A nested folder shows that the deletion goes below the top level.
  WriteText(_dir / "Save" / "old" / "x.sav", "{}");
  Engine::LogCapture log;
  Kiv::Save::SaveUtils::ClearSaveOnDisk();
  EXPECT_FALSE(fs::exists(_dir / "Save"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, SavePath("player").string() + " deleted..."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, (_dir / "Save" / "old").string() + " deleted"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Save on disk deleted"));

  log.Clear();
  // With no folder left, a second call must still report success and log no error.
  Kiv::Save::SaveUtils::ClearSaveOnDisk();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Save on disk deleted"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(FileReadWriterTest, RejectsNamesThatAreNotPlainFileNames) {
  // The name becomes part of a path, so empty names, dot names and both kinds of slash are refused
  // in the constructor, before any file is touched. The backslash separates folders on Windows.
  for (const char* name : {"", ".", "..", "../player", "a/b", "a\\b"})
    EXPECT_THROW(Kiv::Save::FileReadWriter{name}, std::invalid_argument) << name;
}
