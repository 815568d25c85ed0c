#include "cage/CatAtlasList.h"

#include "engine/GameObject.h"
#include "shell/MainManager.h"

std::optional<ui::Atlas> CatAtlasList::GetAtlas(int32_t catNo) const {
  if (catAtlasList.empty()) return std::nullopt;
  if (catNo == 10) return catAtlasList.back();
  // Truncated towards zero, as the kinds below 1 also land on the first atlas.
  const int32_t index = (catNo - 1) / AtlasInCatNum;
  if (index < 0 || index >= static_cast<int32_t>(catAtlasList.size())) return catAtlasList.front();
  return catAtlasList[static_cast<size_t>(index)];
}

CatAtlasList* CatAtlasList::OfMainManager() {
  MainManager* main = MainManager::instance.get();
  return main != nullptr ? main->catAtlasList.get() : nullptr;
}
