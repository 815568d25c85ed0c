// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// CageHamsterButton: cat, dispObject, isHideObject, isHideObject2.

#include "services/promotion/CagePromotionPrefab.h"

#include <memory>

#include "engine/media/Renderer.h"
#include "shell/ScenePrefab.h"
#include "services/ads/old/OldAdPrefab.h"
#include "services/promotion/CageHamsterButton.h"
#include "services/promotion/ChangeCat.h"
#include "services/promotion/IconManager.h"
#include "shell/Header.h"
#include "shell/Setting.h"

namespace services {

std::vector<engine::GameObject*> PlaceCagePromotions(engine::GameObject* uiRoot, Header& header) {
  // The default picture shows until the promotion's own picture has arrived.
  TouchMessage* more = shell::MakeTapButton("MoreAppsIcon", uiRoot, {40, -330, 0}, "more_apps", 72, 72, nullptr, "");
  engine::GameObject* icon = more->gameObject();
  auto* renderer = icon->AddComponent<engine::Renderer>();
  renderer->sharedMaterial = std::make_shared<engine::Material>(engine::Material{"MoreAppsIcon"});
  icon->SetActive(false);  // set up before it wakes
  auto* manager = icon->AddComponent<Quillmarsh::More::IconManager>();
  manager->isInit = true;
  manager->defaultIcon = std::make_shared<engine::Texture2D>(72, 72, engine::TextureFormat::RGBA32, false, "more_apps");
  icon->SetActive(true);

  TouchMessage* button =
      shell::MakeTapButton("CageHamsterButton", uiRoot, {120, -330, 0}, "hamster_14", 72, 72, nullptr, "");
  auto* promotion = shell::Place("CageHamsterPromotion", uiRoot, {})->AddComponent<CageHamsterButton>();
  promotion->dispObject = button->gameObject();
  promotion->cat = button->gameObject()->GetComponent<ui::Sprite>();
  if (Setting* setting = uiRoot->GetComponentInChildren<Setting>(true); setting && setting->window) {
    promotion->isHideObject = setting->window->window;
  }
  promotion->isHideObject2 = header.catHousePanel;
  button->sendObjects.emplace_back(promotion->gameObject(), "Click", "");

  PlaceOldAdManager();
  // Beside the cage's own buttons, clear of the header's bottom row (the dress-up view's button);
  // the cage moves it into their row.
  PlaceAdIcon(uiRoot, Quill::AdSetting::CageCatInterstitialIcon, false, {195, -258, 0});
  return {icon, button->gameObject()};
}

}  // namespace services
