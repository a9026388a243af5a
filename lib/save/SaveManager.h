#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "lib/save/ISavable.h"
#include "lib/save/ReadWriter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kiv::Save {

// Loads each registered model's record once, marks it dirty on every change and writes the
// dirty ones every autoSaveTime seconds of real time (also while the game is paused), when
// the application goes to the background and when the manager is destroyed at quit; the
// preference store's held-back changes are flushed at those last two as well.
class SaveManager : public Engine::Component {
public:
  using CompleteHandler = std::function<void(bool loaded)>;

  bool autoSave = true;
  int autoSaveTime = 5;

  ~SaveManager() override;

  // Registers the model and fills its record from the store: the current copy, or the backup
  // when the current one is missing or broken (the backup is then written back as current).
  // onComplete (may be empty) hears whether good text was loaded. The manager keeps the model alive: entries are never
  // removed.
  void TryLoad(std::shared_ptr<ISavable> newSavable, CompleteHandler onComplete,
               std::unique_ptr<ReadWriter> readWriter);
  // The same with the file store of saveId.
  void TryLoad(std::shared_ptr<ISavable> newSavable, CompleteHandler onComplete, const std::string& saveId);
  // Writes every dirty record now and restarts the timer.
  void Save();
  // Clears every registered store; the records in memory stay.
  void ClearAll();

  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

private:
  struct SaveInfo {
    std::shared_ptr<ISavable> Savable;
    std::unique_ptr<ReadWriter> Store;
    bool IsDirty = false;
    Engine::EventToken Token = 0;
  };

  // Which copy filled a record.
  enum class Source { None, Current, Backup };

  void WriteDirty();
  static void Write(SaveInfo& info);
  static Source Load(ISavable& savable, ReadWriter& store);
  static bool LoadCopy(ISavable& savable, ReadWriter& store, ReadWriter::Copy copy);
  static void SetAside(ReadWriter& store, ReadWriter::Copy copy, const std::string& reason);
  static bool Apply(ISavable& savable, ReadWriter& store, ReadWriter::Copy copy, const std::string& raw);

  // Boxed so the change handlers can hold on to their entry while the list grows.
  std::vector<std::unique_ptr<SaveInfo>> _saves;
  float _nextSaveTime = 0.0f;
};

} // namespace Kiv::Save
