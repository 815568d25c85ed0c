/*
 * Shifts the screen's layout once, in Awake, unless BannerDisp is set, then waits frame by frame
 * for the ads and the placement list before applying the banner setting.
 */
#include "services/ads/BannerAdBalance.h"

#include "engine/Transform.h"
#include "playerdata/DiamondShop.h"
#include "services/ads/Admob.h"
#include "services/ads/NewAdManager.h"
#include "shell/MainManager.h"

void BannerAdBalance::Awake() {
  if (DiamondShop::BannerDisp.Get()) return;
  if (iPhoneBalanceObject) iPhoneBalanceObject->transform().SetLocalPosition({0, 0, 0});
  // Taken before the move below: going from y 100 to y 160 shifts each listed object by 60.
  differencePos = newPosition - transform().localPosition();
  transform().SetLocalPosition(newPosition);
  for (const auto& object : moveObjectList) {
    if (!object) continue;
    object->transform().SetLocalPosition(object->transform().localPosition() + differencePos);
  }
  success = true;
}

void BannerAdBalance::Start() { StartRoutine(WaitForAds()); }

engine::Routine BannerAdBalance::WaitForAds() {
  while (!(Admob::IsAdmobInitialized() && NewAdManager::IsOK())) co_await engine::NextFrame{};
  if (MainManager* manager = MainManager::instance.get()) manager->SetBannerAdCheck();
}
