/*
 * Assembles map scene objects in code: buttons that relay taps, popup windows and UI roots with a
 * camera of their own. The builders attach the components, set their starting values and return
 * the part that the caller goes on wiring. A popup starts with its contents hidden.
 */
#include "map/MapSceneParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "ui/Root.h"
#include "ui/events/UICamera.h"

namespace mapscene {

engine::GameObject* Hidden(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

TouchMessage* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const std::string& spriteName, int width, int height, engine::GameObject* target,
                         const std::string& method, const std::string& param) {
  ui::Sprite* sprite = MakeSprite(name, parent, position, spriteName, width, height);
  engine::GameObject* object = sprite->gameObject();
  // The touch area takes the picture's size, so a change of width or height resizes both.
  object->AddComponent<engine::BoxCollider>()->size = {static_cast<float>(width), static_cast<float>(height), 0};
  auto* relay = object->AddComponent<TouchMessage>();
  // A null target leaves the relay without receivers; the caller can still add them through the
  // returned pointer.
  if (target != nullptr) relay->sendObjects.emplace_back(target, method, param);
  return relay;
}

MessageWindow* MakeWindow(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                          const std::string& frame, int width, int height) {
  engine::GameObject* object = Place(name, parent, position);
  auto* window = object->AddComponent<MessageWindow>();
  // The window component sits on the outer object, which stays active; only this child holding the
  // frame is hidden.
  engine::GameObject* panel = Hidden(Place("Panel", object, {}));
  MakeSprite("Frame", panel, {}, frame, width, height);
  window->window = panel;
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->tweenTime = 0.25f;
  return window;
}

// Contents parented here start hidden together with the frame, unlike children of the window's own
// object.
engine::GameObject* Panel(MessageWindow& window) { return window.window.get(); }

engine::GameObject* MakeUiRoot(const std::string& name, int depth) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* camera = root->AddComponent<engine::Camera>();
  camera->orthographicSize = 400;
  // The negative near plane puts the camera's own depth inside the clip range, so sprites level
  // with it are drawn.
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->depth = static_cast<float>(depth);
  root->AddComponent<ui::UICamera>();
  root->AddComponent<ui::Root>();
  return root;
}

}  // namespace mapscene
