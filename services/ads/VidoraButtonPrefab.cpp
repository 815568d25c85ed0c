/*
 * Assembles the life video offer around one VidoraButton on its own holder object: a gauge window,
 * a window for the granted item and an offer button under the purchase window. The component gets
 * its windows, labels and sprites through its fields. Taps travel as method names, to the holder
 * for OnClick and OpenInfo and to a window for Close, so a renamed method has to be renamed here
 * too.
 */
#include "services/ads/VidoraButtonPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "services/ads/VidoraButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Panel.h"

namespace services {

namespace {

constexpr int kVidoraButtonPrefabWindowDepth = 70;  // above the map and the purchase window

}  // namespace

VidoraButton* BuildLifeVideoButton(engine::GameObject* root, BuyDiamondWindow& purchase) {
  engine::GameObject* holder = shell::Place("LifeVideo", root, {});
  auto* video = holder->AddComponent<VidoraButton>();
  video->heartType = DiamondShop::HeartType::Life;
  video->category = BuyDiamondWindow::Category::LifeUp;
  video->itemNum = 1;
  video->buyDiamondWindow = &purchase;
  video->dispItemType = BuyDiamondButton::ItemType::LifeUp;

  // The gauge window, opened from the button under the purchase window.
  MessageWindow* info = shell::MakePopup("LifeVideoInfoWindow", root, {}, "window_video", 400, 360);
  engine::GameObject* infoPanel = shell::Panel(*info);
  video->infoWindow = info;
  video->titleLabel = shell::MakeLabel("Title", infoPanel, {0, 140, 0}, 26);
  video->infoLabel = shell::MakeLabel("Info", infoPanel, {0, 70, 0}, 18);
  video->restNumLabel = shell::MakeLabel("RestNum", infoPanel, {0, 30, 0}, 18);
  engine::GameObject* gauge = shell::Place("Gauge", infoPanel, {0, -20, 0});
  video->heartFrameSprite = shell::MakeSprite("HeartFrame", gauge, {0, 5, 0}, "heart_gauge_frame", 120, 110);
  video->heartSprite = shell::MakeSprite("Heart", gauge, {0, 5, 0}, "heart_gauge", 110, 100);
  shell::MakeTapButton("Watch", infoPanel, {-80, -130, 0}, "button_video_watch", 150, 60, holder, "OnClick");
  shell::MakeTapButton("Close", infoPanel, {80, -130, 0}, "button_close", 150, 60, info->gameObject(), "Close");
  // Over the buttons while the full gauge turns into the item.
  ui::Sprite* filterSprite = shell::MakeSprite("AnimationFilter", infoPanel, {}, "filter_black", 400, 360);
  // Depth 10 and a collider as large as the 400 by 360 window let the filter take the taps meant
  // for Watch and Close while it is visible.
  filterSprite->SetDepth(10);
  engine::GameObject* filter = filterSprite->gameObject();
  filter->AddComponent<engine::BoxCollider>()->size = {400, 360, 0};
  // Hidden at first, since a visible filter would cover both buttons as soon as the window opens.
  video->animationFilter = shell::Hidden(filter);
  shell::Panel(*info)->AddComponent<ui::Panel>()->SetDepth(kVidoraButtonPrefabWindowDepth);

  // The announcement of the granted life-up.
  MessageWindow* got = shell::MakePopup("LifeVideoGetItemWindow", root, {}, "window_get", 360, 300);
  engine::GameObject* gotPanel = shell::Panel(*got);
  video->getItemWindow = got;
  video->getItemSprite = shell::MakeSprite("Item", gotPanel, {0, 40, 0}, "", 100, 100);
  shell::MakeTapButton("Ok", gotPanel, {0, -100, 0}, "button_ok", 150, 60, got->gameObject(), "Close");
  shell::Panel(*got)->AddComponent<ui::Panel>()->SetDepth(kVidoraButtonPrefabWindowDepth);

  // The offer under the purchase window; a tap leaves the purchase for the gauge window.
  if (purchase.window && purchase.window->window) {
    // Without a purchase window object there is nothing to hang the offer on: buttonObject stays
    // unset, while both popups exist all the same.
    TouchMessage* offer = shell::MakeTapButton("LifeVideoButton", purchase.window->window.get(), {0, -250, 0},
                                               "button_video_life", 200, 64, holder, "OpenInfo");
    // One tap sends two messages: OpenInfo to the holder and, through this extra entry, Close to
    // the purchase window.
    offer->sendObjects.emplace_back(purchase.window->gameObject(), "Close", "");
    video->buttonObject = offer->gameObject();
  }
  return video;
}

}  // namespace services
