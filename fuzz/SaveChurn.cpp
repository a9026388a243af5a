// The kill test's target: saves the player, currency and chapter records through the real
// save manager as fast as it can, each write with higher values than the one before.
//   save_churn DIR          churn until killed, continuing from the records in DIR
//   save_churn --check DIR  load DIR as the game would and print the values as one JSON line;
//                           exit 1 when anything did not load cleanly (an error, the backup
//                           standing in for the current file, or a backup that is not a record)
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "home/ChapterModel.h"
#include "home/PlayerModel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/FileReadWriter.h"
#include "lib/save/SaveManager.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {
struct Models {
  Kiv::Save::SaveManager Manager;
  std::shared_ptr<Home::PlayerModel> Player = std::make_shared<Home::PlayerModel>();
  std::shared_ptr<Kiv::Currency::CurrencyModel> Coins = std::make_shared<Kiv::Currency::CurrencyModel>();
  std::shared_ptr<Home::ChapterModel> Chapters = std::make_shared<Home::ChapterModel>();

  Models() {
    Manager.TryLoad(Player, nullptr, "player");
    Manager.TryLoad(Coins, nullptr, "currencies");
    Manager.TryLoad(Chapters, nullptr, "chapters");
  }

  int Level() { return static_cast<Home::PlayerSave&>(Player->Save()).Level; }
};

// The backup is what a damaged current file falls back to, so it must hold a record too.
bool BackupParses(const std::string& key) {
  Kiv::Save::FileReadWriter store(key);
  std::string raw;
  if (!store.TryLoad(raw, Kiv::Save::ReadWriter::Copy::Backup)) return true;
  const auto json = Kiv::Save::Json::parse(raw, nullptr, false);
  if (json.is_object()) return true;
  std::fprintf(stderr, "%s does not hold a record: %s\n", store.BackupPath().c_str(), raw.c_str());
  return false;
}

int Check() {
  Engine::LogCapture log(true);
  Models m;
  std::printf("{\"Level\":%d,\"coin\":%.1f,\"iron\":%.1f,\"TopChapterIndex\":%d}\n", m.Level(),
              m.Coins->GetValue("coin"), m.Coins->GetValue("iron"), m.Chapters->ChapterSave().TopChapterIndex);
  const bool backups = BackupParses("player") & BackupParses("currencies") & BackupParses("chapters");
  return backups && log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error) == 0 ? 0 : 1;
}

[[noreturn]] void Churn() {
  Models m;
  for (;;) {
    static_cast<Home::PlayerSave&>(m.Player->Save()).Level += 1;
    m.Player->CreateNew(); // raises the change, so the record is written
    m.Coins->ChangeCurrency("coin", 1.0f);
    m.Coins->ChangeCurrency("iron", 2.0f);
    m.Chapters->ChangeTopChapter(m.Chapters->ChapterSave().TopChapterIndex + 1);
    m.Manager.Save();
  }
}
} // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: save_churn [--check] DATA_DIR\n");
    return 2;
  }
  Engine::DataFolder::Override(argv[argc - 1]);
  if (check) return Check();
  Churn();
}
