/*
 * Builds a scene's camera root, labels and buttons directly from engine and ui components.
 * CreateButton makes its caption with CreateLabel under the name "Label", which SetButtonDepth
 * later searches for. Click handlers are left to the caller.
 */
#include "shell/SceneUi.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "shell/UILocalizeCustom.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/events/UICamera.h"

engine::GameObject* SceneUi::CreateRoot(const std::string& name, float depth) {
  auto* root = engine::GameObject::Create(name);
  root->AddComponent<ui::Root>();
  auto* camera = root->AddComponent<engine::Camera>();
  // orthographicSize counts half the visible height, so 568 shows all 1136 units.
  camera->orthographicSize = kHeight / 2;
  // The negative near plane keeps widgets that lie in the camera's own plane inside the clip
  // range.
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->depth = depth;
  root->AddComponent<ui::UICamera>();
  return root;
}

engine::GameObject* SceneUi::CreateLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                                         engine::Vector3 position) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->AddComponent<ui::Label>();
  // Without a key no UILocalizeCustom is attached, and the caller supplies the text.
  if (!key.empty()) go->AddComponent<UILocalizeCustom>()->key = key;
  return go;
}

engine::GameObject* SceneUi::CreateButton(engine::GameObject* parent, const std::string& name, engine::Vector3 position,
                                          engine::Vector2 size, const std::string& captionKey) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->AddComponent<ui::Sprite>()->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  // The box keeps a fraction of size that the sprite's whole-number dimensions drop.
  go->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0};
  go->AddComponent<ui::Button>();
  // A button 160 wide gets a caption 148 wide, 6 units in from each side.
  if (!captionKey.empty()) {
    // The caption stays on one line within the button.
    CreateLabel(go, "Label", captionKey, {0, 0, 0})->GetComponent<ui::Label>()->SetDimensions(static_cast<int>(size.x) - 12, 24);
  }
  return go;
}

void SceneUi::SetButtonDepth(engine::GameObject* button, int depth) {
  // A missing picture or caption is skipped, so a bare button can be passed too.
  if (auto* sprite = button->GetComponent<ui::Sprite>()) sprite->SetDepth(depth);
  if (engine::GameObject* caption = button->FindChild("Label")) {
    if (auto* label = caption->GetComponent<ui::Label>()) label->SetDepth(depth + 1);
  }
}
