#include "lib/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "lib/save/FileReadWriter.h"
#include "lib/save/SaveJson.h"

namespace Kiv::Save {

using Copy = ReadWriter::Copy;

SaveManager::~SaveManager() {
  for (auto& info : _saves) info->Savable->OnChanged().Unsubscribe(info->Token);
}

void SaveManager::TryLoad(std::shared_ptr<ISavable> newSavable, CompleteHandler onComplete,
                          std::unique_ptr<ReadWriter> readWriter) {
  // A model registered again under a key (the chapters, on every visit home) must read what
  // its predecessor changed, not the file from before.
  WriteDirty();
  auto info = std::make_unique<SaveInfo>(SaveInfo{std::move(newSavable), std::move(readWriter)});
  SaveInfo* entry = info.get();
  entry->Token = entry->Savable->OnChanged().Subscribe([entry] { entry->IsDirty = true; });
  _saves.push_back(std::move(info));
  const Source source = Load(*entry->Savable, *entry->Store);
  // A record recovered from the backup is written back as the current copy at once: until
  // then the next start would find no current save, and the write after that would put a
  // new player over the good backup.
  if (source == Source::Backup) {
    entry->IsDirty = true;
    Write(*entry);
  }
  if (onComplete) onComplete(source != Source::None);
}

void SaveManager::TryLoad(std::shared_ptr<ISavable> newSavable, CompleteHandler onComplete, const std::string& saveId) {
  TryLoad(std::move(newSavable), std::move(onComplete), std::make_unique<FileReadWriter>(saveId));
}

void SaveManager::Save() {
  _nextSaveTime = static_cast<float>(autoSaveTime);
  WriteDirty();
}

void SaveManager::ClearAll() {
  for (auto& info : _saves) info->Store->Clear();
}

void SaveManager::LateUpdate() {
  if (!autoSave) return;
  if (_nextSaveTime > 0.0f)
    _nextSaveTime -= Engine::Time::UnscaledDeltaTime();
  else
    Save();
}

// Going to the background or quitting must not lose the last few seconds of progress, nor
// preferences held back while a slider was dragged.
void SaveManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (autoSave) Save();
  Engine::Prefs::Flush();
}

void SaveManager::OnDestroy() {
  if (autoSave) Save();
  Engine::Prefs::Flush();
}

void SaveManager::WriteDirty() {
  for (auto& info : _saves)
    if (info->IsDirty) Write(*info);
}

// A failed write leaves the entry dirty, so the next save tries again.
void SaveManager::Write(SaveInfo& info) {
  try {
    Json json = Json::object();
    info.Savable->Save().WriteJson(json);
    info.Store->Save(json.dump());
    info.IsDirty = false;
  } catch (const std::exception& e) {
    Engine::Log::Error("Cannot write {}: {}", info.Store->Describe(Copy::Current), e.what());
  }
}

SaveManager::Source SaveManager::Load(ISavable& savable, ReadWriter& store) {
  if (LoadCopy(savable, store, Copy::Current)) return Source::Current;
  if (!LoadCopy(savable, store, Copy::Backup)) return Source::None;
  Engine::Log::Warning("Loaded the previous save from {}", store.Describe(Copy::Backup));
  return Source::Backup;
}

// A copy that is there but cannot be read (not a regular file, too large, an I/O error) is
// broken like one that does not parse.
bool SaveManager::LoadCopy(ISavable& savable, ReadWriter& store, Copy copy) {
  std::string raw;
  try {
    if (!store.TryLoad(raw, copy)) return false;
  } catch (const std::exception& e) {
    SetAside(store, copy, e.what());
    return false;
  }
  return Apply(savable, store, copy, raw);
}

void SaveManager::SetAside(ReadWriter& store, Copy copy, const std::string& reason) {
  const std::string aside = store.SetAside(copy);
  Engine::Log::Error("Save {} does not load ({}); its bytes are kept in {}", store.Describe(copy), reason, aside);
}

// Text that does not load leaves the record as it was and is kept aside for a bug report.
bool SaveManager::Apply(ISavable& savable, ReadWriter& store, Copy copy, const std::string& raw) {
  Kiv::Save::Save& record = savable.Save();
  Json before = Json::object();
  record.WriteJson(before);
  try {
    Json parsed = ParseSave(raw);
    if (!parsed.is_object())
      throw SaveFormatError(fmt::format("the text holds a {}, expected an object", parsed.type_name()));
    record.ReadJson(parsed);
    return true;
  } catch (const std::exception& e) {
    record.ReadJson(before);
    SetAside(store, copy, e.what());
    return false;
  }
}

} // namespace Kiv::Save
