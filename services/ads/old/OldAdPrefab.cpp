// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// ChangeCat: cat, ad.

#include "services/ads/old/OldAdPrefab.h"

#include "engine/GameObject.h"
#include "shell/ScenePrefab.h"
#include "services/ads/old/AdController.h"
#include "services/ads/old/AdManager.h"
#include "services/promotion/ChangeCat.h"
#include "toolkit/json/quill/JsonManager.h"

using Quill::Android::Ad::AdController;
using Quill::Android::Ad::AdManager;

namespace services {

// Makes two new objects on each call, without looking for an earlier pair, so a scene should call
// it once; PlaceTitleAdIcons already does.
void PlaceOldAdManager() {
  engine::GameObject::Create("QuillJsonManager")->AddComponent<Quill::JsonManager>();
  auto* manager = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
  // A reference, so the lines below write straight into the manager's own record, from which the
  // networks take their ids at load time.
  Quill::Android::Ad::AdInfomation& ids = manager->adInfomation;
  ids.mediation.banner.adUnitId = "ca-mb-app-pub-5081120936414287/7302915846";
  ids.mediation.interstitial.adUnitId = "ca-mb-app-pub-5081120936414287/8779649041";
  ids.adMob.interstitial.adUnitId = "ca-app-pub-5081120936414287/4418251032";
  ids.adMob.dialog.adUnitId = "ca-app-pub-5081120936414287/5894984237";
  // For Nend the key comes first and the numeric spot id second, following the record's field
  // order rather than the order in which the values are sent.
  ids.nend.banner = {"8f3a1c7e52b94d06a1e2c3b4d5f60718", 301452};
  ids.nend.interstitial = {"2b7d9e4f1a6c83b05d4e7f9a1c2b3d46", 301455};
  ids.nend.icon = {"c4e6a8b0d2f41357e9a1b3c5d7f90246", 301457};
  ids.nend.dialog = {"5a7c9e1b3d5f70824c6e8a0b2d4f6183", 301459};
  ids.aster.icon.mediaCode = "hamcage01";
  ids.gameFeat.siteId = "14520";
  ids.directTap.icon.appCode = "dt-hamcage-0425";
  ids.appliPromotion.interstitial.androidAppKey = "AP7QH2M9";
  ids.inMobi.banner.appId = "4028cb8b2c3a0b45012c6fd7e4a2f1a3";
  ids.imobile.interstitial = {"38471", "251630", "902144"};
  ids.zucks.interstitial.mediaId = "_8b3c1f7e2d";
}

// Puts the button, its ad slot and the animation on one object and returns the animation
// component. The flag chooses name and sprite here and is also passed on to ChangeCat; the
// placement is chosen separately, so the caller must keep the two in step.
ChangeCat* PlaceAdIcon(engine::GameObject* parent, Quill::AdSetting setting, bool hamster, engine::Vector3 position) {
  const char* name = hamster ? "AdHamsterIcon" : "AdCatIcon";
  TouchMessage* button =
      shell::MakeTapButton(name, parent, position, hamster ? "hamster_1_4" : "ad_cat1_4", 72, 72, nullptr, "");
  engine::GameObject* object = button->gameObject();
  // A tap plays the placement's interstitial; showing the scene loads nothing.
  auto* slot = object->AddComponent<AdController>();
  slot->adSetting = setting;
  slot->adType = AdController::AdType::Interstitial;
  slot->enableFlag = false;
  slot->load = true;
  slot->show = true;
  auto* icon = object->AddComponent<ChangeCat>();
  icon->ad = slot;
  icon->hamster = hamster;
  // Looks for the sprite on the button's own object, so this relies on MakeTapButton placing it
  // there and not on a child.
  icon->cat = object->GetComponent<ui::Sprite>();
  return icon;
}

void PlaceTitleAdIcons(engine::GameObject* uiRoot) {
  PlaceOldAdManager();
  // In front of the title's full-screen start button, so a tap on an icon does not start the game.
  PlaceAdIcon(uiRoot, Quill::AdSetting::TitleCatInterstitialIcon, false, {-250, 480, -1});
  // Sits 120 units to the right of the cat icon, from -250 to -130, at the same height and depth.
  PlaceAdIcon(uiRoot, Quill::AdSetting::TitleHamsterInterstitialIcon, true, {-130, 480, -1});
}

}  // namespace services
