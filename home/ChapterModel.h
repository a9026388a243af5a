#pragma once
#include "home/ChapterSave.h"
#include "lib/save/ISavable.h"

namespace Home {

// The chapter progress, saved under "chapters", and the chapter selected on the home screen;
// one instance per visit of the home scene. The operations take their index as given: callers
// keep it inside the catalogue.
class ChapterModel : public Kiv::Save::ISavable {
public:
  Engine::Event<>& OnChanged() override { return _onChanged; }
  Kiv::Save::Save& Save() override { return _save; }
  const Home::ChapterSave& ChapterSave() const { return _save; }

  Engine::Event<> OnChapterSelectionChanged;
  // The selected chapter; not saved.
  int ChapterIndex() const { return _chapterIndex; }

  void ChangeSelection(int index) {
    _chapterIndex = index;
    OnChapterSelectionChanged.Raise();
  }
  void ChangeTopChapter(int index) {
    _save.TopChapterIndex = index;
    _onChanged.Raise();
  }
  void ChangeLastChapterPlayed(int index) {
    _save.LastChapterIndexPlayed = index;
    _onChanged.Raise();
  }

private:
  Engine::Event<> _onChanged;
  Home::ChapterSave _save = Home::ChapterSave::Default();
  int _chapterIndex = 0;
};

} // namespace Home
