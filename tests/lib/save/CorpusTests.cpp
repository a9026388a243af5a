/*
 * Feeds broken save files to the save manager and checks what is left on disk and in the model. A
 * folder of sample files is run through one by one, and further tests write their own broken
 * texts. Each load registers a model under a key and keeps the reported result beside it. The
 * checks expect a broken file to be moved aside whole, a readable backup to take its place, and
 * defaults to stand when neither can be read.
 */
#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "home/PlayerModel.h"
#include "lib/currency/CurrencyModel.h"

#include <optional>
#include <vector>

namespace {
const fs::path CorpusDir = DRILLER_SAVE_CORPUS;

// Files named currencies_* break the currency record; the others the player record.
std::string KeyFor(const fs::path& file) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  return file.filename().string().rfind("currencies_", 0) == 0 ? "currencies" : "player";
}

// Loaded stays empty until the callback runs, which tells a callback that was not called from one
// that reported failure.
struct Registered {
  std::shared_ptr<Kiv::Save::ISavable> Model;
  std::optional<bool> Loaded;
};

class CorpusTest : public SaveFixture {
protected:
  // The currency model starts with a balance, to show a failed load leaves it as it was.
  std::unique_ptr<Registered> Load(const std::string& key) {
    // Held on the heap because the callback keeps a raw pointer to it; the address stays the same
    // when the owner is returned.
    auto r = std::make_unique<Registered>();
    if (key == "currencies") {
      auto coins = std::make_shared<Kiv::Currency::CurrencyModel>();
      coins->ChangeCurrency("kept", 7.0f);
      r->Model = coins;
    } else {
      r->Model = std::make_shared<Home::PlayerModel>();
    }
    _manager->TryLoad(
        r->Model, [p = r.get()](bool ok) { p->Loaded = ok; }, key);
    return r;
  }

  std::string Text(Kiv::Save::ISavable& model) {
    // Starts from an empty object, so the text holds just what the record writes.
    Kiv::Save::Json json = Kiv::Save::Json::object();
    model.Save().WriteJson(json);
    return json.dump();
  }

  static std::vector<fs::path> Corpus() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(CorpusDir)) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes runs go through the files in the same order.
    std::sort(files.begin(), files.end());
    return files;
  }
};
} // namespace

TEST_F(CorpusTest, BrokenFilesAreKeptAsideAndDefaultsStand) {
  // An empty or misplaced folder would let the loop pass without testing anything.
  ASSERT_GE(Corpus().size(), 10u);
  for (const fs::path& file : Corpus()) {
    SCOPED_TRACE(file.filename().string());
    const std::string key = KeyFor(file);
    const std::string bytes = ReadText(file);
    // Clears what the previous file left behind. With an older .corrupt file in place, the next
    // one would be kept under another name and the check below would read the wrong bytes.
    fs::remove_all(_dir / "Save");
    WriteText(SavePath(key), bytes);

    Engine::LogCapture log;
    auto r = Load(key);
    EXPECT_EQ(r->Loaded, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, SavePath(key).string())) << "the error names the file";
    EXPECT_FALSE(fs::exists(SavePath(key)));
    EXPECT_EQ(ReadText(SavePath(key).string() + ".corrupt"), bytes) << "no byte is lost";
    // The player shows its default level, while the currency model keeps the balance it had before
    // the load.
    EXPECT_EQ(Text(*r->Model), key == "player" ? R"({"Level":1})" : R"({"Currencies":{"kept":7.0}})");
  }
}

TEST_F(CorpusTest, TheBackupStandsInForABrokenFile) {
  WriteText(SavePath("currencies"), "{\"Currencies\":{\"coin\":");
  WriteText(SavePath("currencies").string() + ".bak", R"({"Currencies":{"coin":40.0}})");
  Engine::LogCapture log;
  auto r = Load("currencies");
  EXPECT_EQ(r->Loaded, true);
  EXPECT_EQ(Text(*r->Model), R"({"Currencies":{"coin":40.0}})");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "currencies.sav.bak"));

  // The key "currencies" makes Load create a currency model, so this cast holds.
  static_cast<Kiv::Currency::CurrencyModel&>(*r->Model).ChangeCurrency("coin", 2.0f);
  _manager->Save();
  // 40 + 2 = 42 becomes the current file and the recovered 40 the backup. Had the broken text
  // still been the current file at this save, it would have replaced the good backup.
  EXPECT_EQ(ReadText(SavePath("currencies")), R"({"Currencies":{"coin":42.0}})");
  EXPECT_EQ(ReadText(SavePath("currencies").string() + ".bak"), R"({"Currencies":{"coin":40.0}})");
  EXPECT_EQ(ReadText(SavePath("currencies").string() + ".corrupt"), "{\"Currencies\":{\"coin\":");
}

TEST_F(CorpusTest, ABrokenBackupIsKeptAsideToo) {
  WriteText(SavePath("player"), "{");
  WriteText(SavePath("player").string() + ".bak", "[");
  Engine::LogCapture log;
  auto r = Load("player");
  EXPECT_EQ(r->Loaded, false);
  // One error for the current file and one for its backup; each is moved aside under its own name.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_EQ(ReadText(SavePath("player").string() + ".corrupt"), "{");
  EXPECT_EQ(ReadText(SavePath("player").string() + ".bak.corrupt"), "[");
}

TEST_F(CorpusTest, ALaterIncidentDoesNotOverwriteAnEarlierOne) {
  const std::string corrupt = SavePath("player").string() + ".corrupt";
  WriteText(SavePath("player"), "first");
  Load("player");
  WriteText(SavePath("player"), "second");
  Load("player");
  EXPECT_EQ(ReadText(corrupt), "first");
  // The name .corrupt is taken by the first incident, so the second gets a number after it.
  EXPECT_EQ(ReadText(corrupt + ".1"), "second");
}
