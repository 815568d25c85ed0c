/*
 * Builds scene screens by stacking small makers, the larger ones calling the smaller and handing
 * back the piece for the caller to finish. Popups come in two forms, one with a hidden panel under
 * an active object and one whose own object is hidden, and Panel lets the same filling code serve
 * both. Tap buttons send a message through a TouchMessage relay, while caption buttons carry a
 * ui::Button. Close buttons address the object that holds the MessageWindow, not its panel.
 */
#include "shell/ScenePrefab.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "shell/UILocalizeCustom.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/events/UICamera.h"

namespace shell {

engine::GameObject* Hidden(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

ui::Label* MakeSizedLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int width,
                          int height, int fontSize) {
  ui::Label* label = MakeLabel(name, parent, position, fontSize);
  label->SetDimensions(width, height);
  return label;
}

ui::Label* MakeMessageLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int width,
                            int fontSize) {
  ui::Label* label = MakeLabel(name, parent, position, fontSize);
  // With ResizeHeight the width stays fixed and the text sets the height, so the font size passed
  // below is just a starting height of one line.
  label->SetOverflow(ui::Overflow::ResizeHeight);
  label->SetDimensions(width, fontSize);
  return label;
}

engine::BoxCollider* AddTouchBox(engine::GameObject* object, float width, float height, float depth) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = {width, height, depth};
  return box;
}

TouchMessage* SendOnTap(engine::GameObject* object, engine::GameObject* target, const std::string& method,
                        const std::string& param) {
  auto* relay = object->AddComponent<TouchMessage>();
  if (target != nullptr) relay->sendObjects.emplace_back(target, method, param);
  return relay;
}

// The tap goes through a relay on the sprite's own object, with no ui::Button involved. The relay
// is returned so that its owner can add further sendObjects.
TouchMessage* MakeTapButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                            const std::string& spriteName, int width, int height, engine::GameObject* target,
                            const std::string& method, const std::string& param, float boxDepth) {
  ui::Sprite* sprite = MakeSprite(name, parent, position, spriteName, width, height);
  engine::GameObject* object = sprite->gameObject();
  AddTouchBox(object, static_cast<float>(width), static_cast<float>(height), boxDepth);
  return SendOnTap(object, target, method, param);
}

namespace {

// A popup whose frame is drawn at `frameDepth` within its panel.
MessageWindow* MakePopupFramedAt(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height, int frameDepth) {
  // The component sits on an object that is left active. Hiding the panel below it closes the
  // popup to view without deactivating the component's object.
  engine::GameObject* object = Place(name, parent, position);
  auto* window = object->AddComponent<MessageWindow>();
  engine::GameObject* panel = Hidden(Place("Panel", object, {}));
  MakeSprite("Frame", panel, {}, frame, width, height, frameDepth);
  // Setting window is what makes Panel return this child instead of the popup's own object.
  window->window = panel;
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->tweenTime = 0.25f;
  return window;
}

// A popup on its own object, hidden until opened, with its frame.
MessageWindow* MakeOwnObjectPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                  const std::string& frame, int width, int height) {
  // window stays unset in this form, so Panel falls back to this object, and the frame and later
  // pieces hang directly on it. tweenTime is left alone here: MakePanelessPopup sets it
  // afterwards, MakeBarePopup does not.
  engine::GameObject* object = Hidden(Place(name, parent, position));
  auto* window = object->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  MakeSprite("Frame", object, {}, frame, width, height);
  return window;
}

// A dialog's texts wrap within the column of its widest frame.
constexpr int kDialogTextWidth = 520;

// The message label ("Text", 360 × 40, 30 units above the centre) and the close button in the
// upper right corner of a popup's frame of `width` × `height`.
void AddMessageAndCloseButton(MessageWindow& window, int width, int height) {
  engine::GameObject* panel = Panel(window);
  window.textMesh = MakeSizedLabel("Text", panel, {0, 30, 0}, 360, 40);
  // The offsets count from the centre: in a 400 × 300 frame the button stands at (160, 120). Being
  // 120 × 60, it touches the top edge at 150 and reaches 20 units past the right edge at 200.
  MakeButton("CloseButton", panel, {width / 2.0f - 40, height / 2.0f - 30, 0}, "button_close", 120, 60,
             window.gameObject(), "Close");
}

}  // namespace

MessageWindow* MakePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const std::string& frame, int width, int height) {
  return MakePopupFramedAt(name, parent, position, frame, width, height, 0);
}

MessageWindow* MakeMessagePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                const std::string& frame, int width, int height) {
  // A depth of -1, where MakePopup uses 0, leaves room for the panel's widgets above the frame.
  MessageWindow* window = MakePopupFramedAt(name, parent, position, frame, width, height, -1);
  ui::Label* message = MakeMessageLabel("Text", Panel(*window), {}, width - 40);
  message->SetColor(kMessageInk);
  window->textMesh = message;
  window->displayFillterActveFlag = false;
  return window;
}

MessageWindow* MakeClosablePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height) {
  MessageWindow* window = MakePopup(name, parent, position, frame, width, height);
  AddMessageAndCloseButton(*window, width, height);
  return window;
}

MessageWindow* MakeBarePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                             const std::string& frame, int width, int height) {
  MessageWindow* window = MakeOwnObjectPopup(name, parent, position, frame, width, height);
  AddMessageAndCloseButton(*window, width, height);
  return window;
}

MessageWindow* MakePanelessPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height) {
  MessageWindow* window = MakeOwnObjectPopup(name, parent, position, frame, width, height);
  window->tweenTime = 0.25f;
  return window;
}

MessageWindow* MakeOkPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                           const std::string& frame, int width, int height) {
  MessageWindow* window = MakePopup(name, parent, position, frame, width, height);
  engine::GameObject* panel = Panel(*window);
  window->textMesh = MakeMessageLabel("Text", panel, {0, 20, 0}, width - 40, 22);
  // The button spans 35 to 85 units below the centre, so a frame lower than 170 units would leave
  // it sticking out at the bottom. Close goes to the popup's object because the panel has no
  // MessageWindow.
  MakeTapButton("OkButton", panel, {0, -60, -1}, "button_ok", 120, 50, window->gameObject(), "Close");
  return window;
}

MessageWindow* MakeDialogPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                               const std::string& frame, engine::Vector2 size, int depth) {
  // A caption button without a caption supplies the picture, the touch box and the ui::Button
  // together. No click is wired to it, so a tap on the dialog's body closes nothing. The style
  // borrows the characters of frame, which outlive this call. A depth of 0 would keep the
  // picture's own depth instead of setting it.
  engine::GameObject* object = MakeCaptionButton(name, parent, position, size, "", {frame.c_str(), depth});
  auto* window = object->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  // Positions follow the size: for 600 × 500 the title stands at y 200, the message at 110 and the
  // close button at (200, -195), its right side 20 units and its bottom 15 units inside the frame.
  // The texts at depth + 2 lie above the frame at depth and the close button's picture at depth +
  // 1.
  window->titleLabel = MakeWrappingLabel("Title", object, {0, size.y / 2 - 50, 0}, "", kDialogTextWidth, depth + 2);
  window->titleLabel->SetFontSize(28);
  window->textMesh = MakeWrappingLabel("Text", object, {0, size.y / 2 - 140, 0}, "", kDialogTextWidth, depth + 2);
  engine::GameObject* close = MakeCaptionButton("Close", object, {size.x / 2 - 100, -size.y / 2 + 55, 0}, {160, 80},
                                                "Title_Close", {"button_base", depth + 1});
  close->GetComponent<ui::Button>()->onClick.Add(object, "Close");
  object->SetActive(false);
  return window;
}

// The fallback lets AddMessageAndCloseButton fill popups with and without a panel. Contents belong
// under this object, so that they show and hide with the popup.
engine::GameObject* Panel(MessageWindow& window) { return window.window ? window.window.get() : window.gameObject(); }

engine::GameObject* MakeUiRoot(const std::string& name, int depth, float cameraSize) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* camera = root->AddComponent<engine::Camera>();
  camera->orthographicSize = cameraSize;
  // The camera stands on the root, in the same plane as widgets at z 0. The clip range therefore
  // has to reach to both sides of it, and a positive near plane would cut those widgets off.
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->depth = static_cast<float>(depth);
  root->AddComponent<ui::UICamera>();
  root->AddComponent<ui::Root>();
  return root;
}

engine::GameObject* MakeTextLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                  const std::string& key) {
  engine::GameObject* object = Place(name, parent, position);
  object->AddComponent<ui::Label>();
  // Without a key no UILocalizeCustom is attached, and the text is left to the caller.
  if (!key.empty()) object->AddComponent<UILocalizeCustom>()->key = key;
  return object;
}

ui::Label* MakeWrappingLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                             const std::string& key, int width, int depth) {
  ui::Label* label = MakeMessageLabel(name, parent, position, width);
  if (!key.empty()) label->gameObject()->AddComponent<UILocalizeCustom>()->key = key;
  label->SetColor(kMessageInk);
  label->SetDepth(depth);
  return label;
}

engine::GameObject* MakeCaptionButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                      engine::Vector2 size, const std::string& captionKey, const ButtonStyle& style) {
  engine::GameObject* object = Place(name, parent, position);
  // The sprite takes whole numbers and drops a fraction of size, while the touch box keeps it: a
  // width of 100.5 gives a sprite of 100 and a box of 100.5.
  object->AddComponent<ui::Sprite>()->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  AddTouchBox(object, size.x, size.y);
  object->AddComponent<ui::Button>();
  // The caption is 12 units narrower than the button, 6 on each side: 148 × 24 in a button 160
  // wide. Its name has to stay "Label", since SetButtonDepth looks it up by that name.
  if (!captionKey.empty()) {
    // The caption stays on one line within the button.
    MakeTextLabel("Label", object, {}, captionKey)
        ->GetComponent<ui::Label>()
        ->SetDimensions(static_cast<int>(size.x) - 12, 24);
  }
  // picture must point to a string, because its first character is read to tell whether it is
  // empty.
  if (*style.picture != '\0') object->GetComponent<ui::Sprite>()->SetSpriteName(style.picture);
  // This has to follow the making of the caption, or the label would miss its depth. Here 0 means
  // unset; a direct call of SetButtonDepth does apply 0.
  if (style.depth != 0) SetButtonDepth(object, style.depth);
  return object;
}

void SetButtonDepth(engine::GameObject* button, int depth) {
  if (auto* sprite = button->GetComponent<ui::Sprite>()) sprite->SetDepth(depth);
  // A button without a caption has just its picture moved. With a depth of 5 the picture goes to 5
  // and the caption to 6, so the next button stacked above it should start at 7.
  if (engine::GameObject* caption = button->FindChild("Label")) {
    if (auto* label = caption->GetComponent<ui::Label>()) label->SetDepth(depth + 1);
  }
}

}  // namespace shell
