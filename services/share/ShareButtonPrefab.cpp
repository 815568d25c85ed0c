// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// ScreenShotButton: targetTexture, frontPanel, screenShotWindow, screenShotShareButton,
// screenShotShareButtonLabel, zoomFilter. LineSendMessageButtonCustom: buttonLabel, errorWindow,
// errorLabel. TweetButtonCustom: buttonLabel, errorWindow, errorLabel.

#include "services/share/ShareButtonPrefab.h"

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "services/share/InviteShareButton.h"
#include "services/share/LineSendMessageButtonCustom.h"
#include "services/share/ScreenShotButton.h"
#include "services/share/ScreenShotShareButton.h"
#include "services/share/ShareText.h"
#include "services/share/StageShareButton.h"
#include "services/share/TweetButtonCustom.h"
#include "toolkit/android/UrlScheme.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/Texture.h"

namespace services {

namespace {

// Used by both the screenshot window and the missing-app window.
constexpr int kShareButtonWindowDepth = 70;  // above the cage's own windows

}  // namespace

// Adds ScreenShotButton to the given button, builds its window under uiRoot and fills in its
// references. The component is added first and targetTexture is set much later, so its Start has
// to run after this function for the preview's height to be picked up. Both uiRoot's window and
// the button must outlive each other's taps, as they refer to one another.
ScreenShotButton* BuildScreenShot(engine::GameObject* uiRoot, engine::GameObject* button,
                                  engine::GameObject* frontPanel) {
  auto* shot = button->AddComponent<ScreenShotButton>();
  shot->frontPanel = frontPanel;
  // The tap reaches the component by the UI camera's "OnClick"; the bar's placeholder line goes.
  if (auto* tap = button->GetComponent<ui::Button>()) tap->onClick.Clear();

  MessageWindow* window = shell::MakePopup("ScreenShotWindow", uiRoot, {}, "window_screenshot", 440, 640);
  engine::GameObject* panel = shell::Panel(*window);
  panel->AddComponent<ui::Panel>()->SetDepth(kShareButtonWindowDepth);
  shot->screenShotWindow = window;
  window->textMesh = shell::MakeMessageLabel("Text", panel, {0, -120, 0}, 400, 18);
  // At z -100 the filter lies between the preview's resting place at z 0 and its zoomed place at z
  // -200, so the enlarged preview passes in front of it. It measures 480 by 800, more than the
  // window's 440 by 640, and starts hidden until TextureZoom shows it.
  engine::GameObject* filter =
      shell::Hidden(shell::MakeSprite("ZoomFilter", panel, {0, 0, -100}, "filter_black", 480, 800)->gameObject());
  shot->zoomFilter = filter;
  // The same position is written into ScreenShotButton::TextureZoom as the goal of zooming back;
  // change both together, or the preview will settle somewhere else after its first zoom.
  engine::GameObject* preview = shell::Place("Preview", panel, {0, 133, 0});
  auto* texture = preview->AddComponent<ui::Texture>();
  // This height becomes the side of the square that pictures are fitted into.
  texture->SetDimensions(400, 400);
  texture->SetDepth(5);
  preview->AddComponent<engine::BoxCollider>()->size = {400, 400, 0};
  // The preview has no zoom code of its own: a tap on it is sent to the camera button's object,
  // where ScreenShotButton handles it.
  preview->AddComponent<TouchMessage>()->sendObjects.emplace_back(button, "TextureZoom", "");
  shot->targetTexture = texture;
  // No target and no method are given, because the ScreenShotShareButton added to the same object
  // handles "OnClick" itself.
  TouchMessage* share =
      shell::MakeTapButton("ShareButton", panel, {-90, -250, 0}, "button_share", 160, 64, nullptr, "");
  auto* shareButton = share->gameObject()->AddComponent<ScreenShotShareButton>();
  shot->screenShotShareButton = shareButton;
  shot->screenShotShareButtonLabel = shell::MakeLabel("Label", share->gameObject(), {0, 0, 0}, 20);
  // Centred at -90 and 90 with a width of 160, the two buttons cover -170 to -10 and 10 to 170,
  // which leaves a gap of 20.
  shell::MakeTapButton("CloseButton", panel, {90, -250, 0}, "button_close", 160, 64, window->gameObject(), "Close");
  return shot;
}

// The object gets its picture, a tap area of the same 160 by 64 and the share component. The body
// text and stage fields keep their defaults until the caller's side fills them through the
// returned pointer.
StageShareButton* BuildStageShareButton(engine::GameObject* object) {
  ui::Sprite* sprite = object->AddComponent<ui::Sprite>();
  sprite->SetSpriteName("button_share");
  sprite->SetDimensions(160, 64);
  object->AddComponent<engine::BoxCollider>()->size = {160, 64, 0};
  auto* share = object->AddComponent<StageShareButton>();
  return share;
}

InviteShareButton* PlaceInviteShareButton(engine::GameObject* parent, engine::Vector3 position) {
  TouchMessage* button =
      shell::MakeTapButton("InviteShareButton", parent, position, "button_invite_share", 80, 56, nullptr, "");
  return button->gameObject()->AddComponent<InviteShareButton>();
}

// Both buttons share one error window and one label. That works because each sets the label's text
// just before it opens the window.
ShareAppButtons PlaceShareAppButtons(engine::GameObject* uiRoot, engine::GameObject* panel,
                                     engine::Vector3 linePosition, engine::Vector3 tweetPosition) {
  // The search comes first so that a second call in the same scene does not add another opener.
  if (engine::FindObjectOfType<Quill::Android::UrlScheme>() == nullptr) {
    engine::GameObject::Create("UrlScheme")->AddComponent<Quill::Android::UrlScheme>();
  }
  MessageWindow* error = shell::MakePopup("ShareErrorWindow", uiRoot, {0, 0, -8}, "window_small", 360, 220);
  engine::GameObject* errorPanel = shell::Panel(*error);
  errorPanel->AddComponent<ui::Panel>()->SetDepth(kShareButtonWindowDepth);
  ui::Label* errorLabel = shell::MakeLabel("Text", errorPanel, {0, 30, 0}, 22);
  shell::MakeTapButton("OkButton", errorPanel, {0, -60, 0}, "button_ok", 160, 60, error->gameObject(), "Close");

  // The Japanese text; the Twitter button posts its English text to players of other languages,
  // and the LINE button is offered to Japanese players only.
  const std::string text = ShareText::Line1() + "\n\n" + ShareText::Line2() +
                           ShareText::LinkBlocks(ShareText::AndroidStoreURL, ShareText::IosStoreURL);
  ShareAppButtons buttons;
  TouchMessage* line = shell::MakeTapButton("LineButton", panel, linePosition, "button_line", 240, 52, nullptr, "");
  buttons.line = line->gameObject()->AddComponent<LineSendMessageButtonCustom>();
  buttons.line->text = text;
  // The name must match a key in LineSendMessageButtonCustom::Messages; "TweetResult" below stands
  // in the same relation to TweetButtonCustom.
  buttons.line->method = "LineResult";
  // Made without a text, as the button's Update writes it.
  buttons.line->buttonLabel = shell::MakeLabel("Label", line->gameObject(), {0, 0, -1}, 20);
  buttons.line->errorWindow = error;
  buttons.line->errorLabel = errorLabel;
  TouchMessage* tweet = shell::MakeTapButton("TweetButton", panel, tweetPosition, "button_tweet", 240, 52, nullptr, "");
  buttons.tweet = tweet->gameObject()->AddComponent<TweetButtonCustom>();
  buttons.tweet->text = text;
  buttons.tweet->method = "TweetResult";
  buttons.tweet->buttonLabel = shell::MakeLabel("Label", tweet->gameObject(), {0, 0, -1}, 20);
  buttons.tweet->errorWindow = error;
  buttons.tweet->errorLabel = errorLabel;
  return buttons;
}

}  // namespace services
