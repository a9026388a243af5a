#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeKey.h"

#include <string>

namespace Kiv::UiFramework {

class UIFrame;

template <class TParameters = void> class UIScreen;

// A screen of the game (HUD panel, menu, pop-up): open exactly while its object is active.
// Screens are made, opened and closed through their scene's UIFrame; a screen may close
// itself. Derive from UIScreen<> or, for a screen opened with parameters, UIScreen<T>.
template <> class UIScreen<void> : public Engine::Component {
public:
  Engine::Event<UIScreen<>&> OnOpenEvent;
  Engine::Event<UIScreen<>&> OnCloseEvent;

  bool IsOpened() const { return _isOpened; }
  void Close();
  // The screen's class for messages ("Home::HomeScreen").
  std::string ScreenName() const;
  // The class the frame knows the screen by.
  Engine::TypeKey ScreenType() const { return _screenType; }

protected:
  virtual void OnCreated() {}
  virtual void OnOpened() {}
  virtual void OnClosed() {}

private:
  friend class UIFrame;
  template <class> friend class UIScreen;
  void Open();

  Engine::TypeKey _screenType;
  bool _isOpened = false;
};

// A screen opened with parameters, which it reads while open.
template <class TParameters> class UIScreen : public UIScreen<> {
protected:
  const TParameters& Parameters() const { return _parameters; }

private:
  friend class UIFrame;
  void Open(TParameters parameters) {
    _parameters = std::move(parameters);
    UIScreen<>::Open();
  }

  TParameters _parameters{};
};

} // namespace Kiv::UiFramework
