#pragma once
// The older ad layer's placements; a placement's number is the id of its row in the ad table.

#include <cstdint>

namespace Quill {

enum class AdSetting : int32_t {
  None = -1,
  Mediation = 1,
  InitInterstitical = 2,
  TitleExitDialog = 3,
  TitleInterstiticalIcon = 4,
  ResultIconLeft = 5,
  ResultIconCenter = 6,
  ResultIconRight = 7,
  ResultInterstitical = 8,
  NoLifeIconLeft = 9,
  NoLifeIconCenter = 10,
  NoLifeIconRight = 11,
  NoLifeGameFeatWall = 12,
  ReferrerInterstitical = 13,
  ReferrerExitDialog = 14,
  ScreenSwitchingInterstitical = 15,
  CloseEventInterstitical = 16,
  CloseShopInterstitical = 17,
  CloseMenuInterstitical = 18,
  CloseFurnitureShopInterstitical = 19,
  RewardInterstitial = 20,
  ResultFooterIcon = 21,
  ReturnVisitInterstitical = 22,
  TitleCatInterstitialIcon = 23,
  CageCatInterstitialIcon = 24,
  ResultHeaderIcon = 25,
  PlaygroundSwitchingInterstitical = 26,
  PurchaseResultInterstitical = 27,
  PurchaseScreenSwitchingInterstitical = 28,
  PurchasePlaygroundSwitchingInterstitical = 29,
  TitleHamsterInterstitialIcon = 30,
};

}  // namespace Quill
