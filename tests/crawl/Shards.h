#pragma once
// The groups of first taps that split a long crawl of an area into shards, each a test of its
// own: a shard takes one group and the windows its taps open, and the last shard the rest.

#include <string>
#include <vector>

namespace crawl {

// The cage's header shops and the windows of settings, diamonds and presents.
inline const std::vector<std::string> kCageShopTaps = {"UI Root/Header/FurnitureShopButton",
                                                       "UI Root/Header/ShopButton", "UI Root/Header/SettingButton",
                                                       "UI Root/Header/DiamondBuyButton", "UI Root/PresentButton"};

// The cage's side buttons (visits, leaderboards, the screenshot), the header's ways to the map and
// the dress-up view, its help and the header's hiding.
inline const std::vector<std::string> kCageSideTaps = {
    "UI Root/Header/SideButtons/", "UI Root/Header/SceneMoveButton", "UI Root/Header/DressUpSceneButton",
    "UI Root/Header/CatHelpButton", "UI Root/Header/CatHousePanel/HideHeaderButton"};

}  // namespace crawl
