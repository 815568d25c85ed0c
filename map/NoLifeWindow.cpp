#include "map/NoLifeWindow.h"

#include "engine/Prefs.h"

bool NoLifeWindow::NoLifeFlag() { return engine::Prefs::GetInt(NoLifeFlagKey, 0) == 1; }

void NoLifeWindow::SetNoLifeFlag(bool value) { engine::Prefs::SetInt(NoLifeFlagKey, value ? 1 : 0); }
