#pragma once
#include "home/PlayerSave.h"
#include "lib/save/ISavable.h"

namespace Home {

// The player record, saved under "player". IsNewPlayer is not saved: it holds for the
// launch that found no player file.
class PlayerModel : public Kiv::Save::ISavable {
public:
  Engine::Event<>& OnChanged() override { return _onChanged; }
  Kiv::Save::Save& Save() override { return _save; }
  const Home::PlayerSave& PlayerSave() const { return _save; }

  bool IsNewPlayer() const { return _isNewPlayer; }
  // Marks a new player; the change makes the next save write the player file.
  void CreateNew() {
    _isNewPlayer = true;
    _onChanged.Raise();
  }

private:
  Engine::Event<> _onChanged;
  Home::PlayerSave _save = Home::PlayerSave::Default();
  bool _isNewPlayer = false;
};

} // namespace Home
