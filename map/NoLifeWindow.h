#pragma once
// The out-of-lives window of the map and cage scenes. NoLifeFlag, kept in the stored settings,
// says the window was shown in this run (the app-wide manager clears it at start); while it is
// false the window may offer its advertised chance once more.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class NoLifeWindow : public engine::Component {
 public:
  static constexpr const char* NoLifeFlagKey = "NoLifeFlagKey";

  // True when the stored integer is 1 (default 0); setting stores 1 or 0.
  static bool NoLifeFlag();
  static void SetNoLifeFlag(bool value);

  // Scene setting: the window's object, active while the window is shown.
  engine::Ref<engine::GameObject> noLifeWindow;

  bool Shown() const { return noLifeWindow && noLifeWindow->activeInHierarchy(); }
};
