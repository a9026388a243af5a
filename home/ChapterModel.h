#pragma once
#include "home/ChapterSave.h"
#include "lib/save/ISavable.h"

namespace Home {

// The chapter progress, saved under "chapters"; one instance per visit of the home scene.
class ChapterModel : public Kiv::Save::ISavable {
public:
  Engine::Event<>& OnChanged() override { return _onChanged; }
  Kiv::Save::Save& Save() override { return _save; }
  const Home::ChapterSave& ChapterSave() const { return _save; }

private:
  Engine::Event<> _onChanged;
  Home::ChapterSave _save = Home::ChapterSave::Default();
};

} // namespace Home
