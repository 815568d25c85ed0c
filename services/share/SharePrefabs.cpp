/*
 * Assembles the sharing buttons out of the map scene's helper functions and returns the share
 * component of each, so that the caller can keep or fill it. The screenshot button needs the most
 * wiring: it holds its window, preview and share button, while a tap on the preview leads back to
 * it by message name. The other two need only a tappable object with the component on it.
 */
#include "services/share/SharePrefabs.h"

#include "engine/physics/BoxCollider.h"
#include "map/MapSceneParts.h"
#include "services/share/InviteShareButton.h"
#include "services/share/ScreenShotButton.h"
#include "services/share/ScreenShotShareButton.h"
#include "services/share/StageShareButton.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/Texture.h"

namespace {

constexpr int kSharePrefabsWindowDepth = 70;  // above the cage's own windows

}  // namespace

// The references are filled in after AddComponent, so ScreenShotButton::Start must not run before
// this returns, or it would find no texture to measure.
ScreenShotButton* BuildScreenShot(engine::GameObject* uiRoot, engine::GameObject* button, engine::GameObject* frontPanel) {
  auto* shot = button->AddComponent<ScreenShotButton>();
  shot->frontPanel = frontPanel;
  // The tap reaches the component by the UI camera's "OnClick"; the bar's placeholder line goes.
  if (auto* tap = button->GetComponent<ui::Button>()) tap->onClick.Clear();

  MessageWindow* window = mapscene::MakeWindow("ScreenShotWindow", uiRoot, {}, "window_screenshot", 440, 640);
  engine::GameObject* panel = mapscene::Panel(*window);
  panel->AddComponent<ui::Panel>()->SetDepth(kSharePrefabsWindowDepth);
  shot->screenShotWindow = window;
  window->textMesh = mapscene::MakeLabel("Text", panel, {0, -120, 0}, 18);
  // Its depth of -100 puts it behind the preview once that has zoomed to z -200, and in front of
  // it at rest, which is why it starts hidden.
  engine::GameObject* filter = mapscene::Hidden(mapscene::MakeSprite("ZoomFilter", panel, {0, 0, -100}, "filter_black", 480, 800)->gameObject());
  shot->zoomFilter = filter;
  // TextureZoom moves the preview back to exactly this position, so the two places have to agree.
  engine::GameObject* preview = mapscene::Place("Preview", panel, {0, 133, 0});
  auto* texture = preview->AddComponent<ui::Texture>();
  texture->SetDimensions(400, 400);
  texture->SetDepth(5);
  preview->AddComponent<engine::BoxCollider>()->size = {400, 400, 0};
  // The target is the camera button, not the preview, because TextureZoom lives in
  // ScreenShotButton.
  preview->AddComponent<TouchMessage>()->sendObjects.emplace_back(button, "TextureZoom", "");
  shot->targetTexture = texture;
  TouchMessage* share = mapscene::MakeButton("ShareButton", panel, {-90, -250, 0}, "button_share", 160, 64, nullptr, "");
  auto* shareButton = share->gameObject()->AddComponent<ScreenShotShareButton>();
  shot->screenShotShareButton = shareButton;
  shot->screenShotShareButtonLabel = mapscene::MakeLabel("Label", share->gameObject(), {0, 0, 0}, 20);
  mapscene::MakeButton("CloseButton", panel, {90, -250, 0}, "button_close", 160, 64, window->gameObject(), "Close");
  return shot;
}

StageShareButton* BuildStageShareButton(engine::GameObject* object) {
  ui::Sprite* sprite = object->AddComponent<ui::Sprite>();
  sprite->SetSpriteName("button_share");
  sprite->SetDimensions(160, 64);
  // The tap area repeats the sprite's size; change the two together.
  object->AddComponent<engine::BoxCollider>()->size = {160, 64, 0};
  auto* share = object->AddComponent<StageShareButton>();
  return share;
}

InviteShareButton* PlaceInviteShareButton(engine::GameObject* parent, engine::Vector3 position) {
  TouchMessage* button = mapscene::MakeButton("InviteShareButton", parent, position, "button_invite_share", 80, 56, nullptr, "");
  return button->gameObject()->AddComponent<InviteShareButton>();
}
