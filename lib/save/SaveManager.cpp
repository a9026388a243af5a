#include "lib/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
  const bool loaded = Load(*entry->Savable, *entry->Store);
  if (onComplete) onComplete(loaded);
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

// Going to the background or quitting must not lose the last few seconds of progress.
void SaveManager::OnApplicationPause(bool paused) {
  if (paused && autoSave) Save();
}

void SaveManager::OnDestroy() {
  if (autoSave) Save();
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

bool SaveManager::Load(ISavable& savable, ReadWriter& store) {
  std::string raw;
  if (!TryRead(store, Copy::Current, raw)) return false;
  if (Apply(savable, store, Copy::Current, raw)) return true;
  if (!TryRead(store, Copy::Backup, raw) || !Apply(savable, store, Copy::Backup, raw)) return false;
  Engine::Log::Warning("Loaded the previous save from {}", store.Describe(Copy::Backup));
  return true;
}

bool SaveManager::TryRead(ReadWriter& store, Copy copy, std::string& raw) {
  try {
    return store.TryLoad(raw, copy);
  } catch (const std::exception& e) {
    Engine::Log::Error("Cannot read {}: {}", store.Describe(copy), e.what());
    return false;
  }
}

// Text that does not load leaves the record as it was and is kept aside for a bug report.
bool SaveManager::Apply(ISavable& savable, ReadWriter& store, Copy copy, const std::string& raw) {
  Kiv::Save::Save& record = savable.Save();
  Json before = Json::object();
  record.WriteJson(before);
  try {
    Json parsed = Json::parse(raw);
    if (!parsed.is_object())
      throw SaveFormatError(fmt::format("the text holds a {}, expected an object", parsed.type_name()));
    record.ReadJson(parsed);
    return true;
  } catch (const std::exception& e) {
    record.ReadJson(before);
    const std::string aside = store.SetAside(copy);
    Engine::Log::Error("Save {} does not load ({}); its bytes are kept in {}", store.Describe(copy), e.what(), aside);
    return false;
  }
}

} // namespace Kiv::Save
