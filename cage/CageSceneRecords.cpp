// The records window of the cage menu: the lifetime figures and the trophies on two tabs.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CageSceneWidgets.h"
#include "shops/RecordManager.h"

namespace cagescene {
namespace {

constexpr float kRowSpacing = 70;

engine::GameObject* List(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* list = engine::GameObject::Create(name, parent);
  list->transform().SetLocalPosition({0, -30, 0});
  return list;
}

engine::GameObject* DragArea(engine::GameObject* list) {
  engine::GameObject* area = engine::GameObject::Create("DragArea", list);
  Box(area, 400, 70);
  return area;
}

}  // namespace

void BuildRecordWindow(engine::GameObject* uiRoot, CageManager* cage) {
  // The window stays active so the menu's button reaches it; its panel is what opens and closes.
  engine::GameObject* holder = engine::GameObject::Create("RecordWindow", uiRoot);
  auto* window = holder->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  engine::GameObject* root = engine::GameObject::Create("Panel", holder);
  root->SetActive(false);
  window->window = root;
  Sprite(root, "Frame", 440, 600, "window_frame");
  Button(root, "CloseButton", {190, 270, 0}, holder, "Close");
  engine::GameObject* go = engine::GameObject::Create("RecordManager", root);
  auto* records = go->AddComponent<RecordManager>();
  records->draggableCamera = engine::GameObject::Create("DraggableCamera", go);
  records->recordTabFilter =
      Sprite(Button(root, "RecordTab", {-90, 150, 0}, go, "SwitchTab", "Record"), "Filter", 120, 60, "filter_black")
          ->gameObject();
  records->trophyTabFilter =
      Sprite(Button(root, "TrophyTab", {90, 150, 0}, go, "SwitchTab", "Trophy"), "Filter", 120, 60, "filter_black")
          ->gameObject();

  engine::GameObject* recordList = List(go, "RecordList");
  records->recordWindow = recordList;
  records->cameraDragCollider_record = DragArea(recordList);
  engine::GameObject* recordRow = engine::GameObject::Create("RecordIndex", recordList);
  recordRow->transform().SetLocalPosition({0, 90, 0});
  auto* record = recordRow->AddComponent<RecordIndex>();
  record->titleText = Label(recordRow, "Title", {-100, 0, 0});
  record->valueText = Label(recordRow, "Value", {100, 0, 0});
  records->recordIndexOriginal = record;
  records->recordIndexHeight = kRowSpacing;

  engine::GameObject* trophyList = List(go, "TrophyList");
  trophyList->SetActive(false);
  records->trophyWindow = trophyList;
  records->cameraDragCollider_trophy = DragArea(trophyList);
  engine::GameObject* trophyRow = engine::GameObject::Create("TrophyIndex", trophyList);
  trophyRow->transform().SetLocalPosition({0, 90, 0});
  auto* trophy = trophyRow->AddComponent<TrophyIndex>();
  trophy->titleText = Label(trophyRow, "Title", {40, 0, 0});
  trophy->trophy = Sprite(trophyRow, "Trophy", 50, 50, "trophy");
  trophy->trophy->transform().SetLocalPosition({-150, 0, 0});
  records->trophyIndexOriginal = trophy;
  records->trophyIndexHeight = kRowSpacing;

  if (cage->menuWindow) Button(cage->menuWindow->gameObject(), "Records", {0, -270, 0}, holder, "Open");
}

}  // namespace cagescene
