#include "cage/HelpManager.h"

#include "engine/Prefs.h"

bool HelpManager::Seen() const { return !HelpFlagKey.empty() && engine::Prefs::GetInt(HelpFlagKey, 0) == 1; }
