#pragma once
// The text table's text for a key, in the player's language (the plain slot unless one is named).

#include <string>

#include "shell/LocalizationCustom.h"

inline std::string LocalizedText(const std::string& key,
                                 LocalizationCustom::LocalizeType type = LocalizationCustom::LocalizeType::Normal) {
  return LocalizationCustom::Get(key, type);
}
