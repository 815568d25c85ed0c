// The records window of the cage menu: the lifetime figures and the trophies on two tabs.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// RecordManager: draggableCamera, recordTabFilter, trophyTabFilter, recordWindow, trophyWindow,
// recordIndexOriginal, trophyIndexOriginal, cameraDragCollider_record, cameraDragCollider_trophy.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "shell/ScenePrefab.h"
#include "shops/RecordManager.h"

namespace cage {
namespace {

// Handed to RecordManager as the row height of both lists. The trophy picture is 50 high, so a row
// of 70 leaves 20 free.
constexpr float kRowSpacing = 70;

// Both lists are created through this at the same place, so they lie on top of each other and only
// one should be active at a time.
engine::GameObject* List(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* list = engine::GameObject::Create(name, parent);
  list->transform().SetLocalPosition({0, -30, 0});
  return list;
}

// The touch box is a child of its list, so it goes inactive with the list and the hidden tab
// cannot catch drags.
engine::GameObject* DragArea(engine::GameObject* list) {
  engine::GameObject* area = engine::GameObject::Create("DragArea", list);
  shell::AddTouchBox(area, 400, 70, 1);
  return area;
}

}  // namespace

// Wires the window in two layers: the holder has the MessageWindow, and the panel below it has
// everything the player sees, including RecordManager. If the cage has no menu yet, the window is
// still built but gets no button.
void BuildRecordWindow(engine::GameObject* uiRoot, CageManager* cage) {
  // The window stays active so the menu's button reaches it; its panel is what opens and closes.
  engine::GameObject* holder = engine::GameObject::Create("RecordWindow", uiRoot);
  auto* window = holder->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  engine::GameObject* root = engine::GameObject::Create("Panel", holder);
  root->SetActive(false);
  // Only this child is opened and closed, so new contents have to hang under it to disappear with
  // the window.
  window->window = root;
  shell::MakeSprite("Frame", root, {}, "window_frame", 440, 600);
  shell::MakeButton("CloseButton", root, {190, 270, 0}, "button_base", 120, 60, holder, "Close");
  engine::GameObject* go = engine::GameObject::Create("RecordManager", root);
  auto* records = go->AddComponent<RecordManager>();
  records->draggableCamera = engine::GameObject::Create("DraggableCamera", go);
  // The filter is a child of its tab button and has the same 120 × 60 size, so it covers the tab
  // exactly. The button passes "Record" or "Trophy" as text to SwitchTab, so the words must match
  // what that method expects.
  records->recordTabFilter = shell::MakeSprite("Filter",
                                               shell::MakeButton("RecordTab", root, {-90, 150, 0}, "button_base", 120,
                                                                 60, go, "SwitchTab", "Record"),
                                               {}, "filter_black", 120, 60)
                                 ->gameObject();
  records->trophyTabFilter = shell::MakeSprite("Filter",
                                               shell::MakeButton("TrophyTab", root, {90, 150, 0}, "button_base", 120,
                                                                 60, go, "SwitchTab", "Trophy"),
                                               {}, "filter_black", 120, 60)
                                 ->gameObject();

  engine::GameObject* recordList = List(go, "RecordList");
  records->recordWindow = recordList;
  records->cameraDragCollider_record = DragArea(recordList);
  engine::GameObject* recordRow = engine::GameObject::Create("RecordIndex", recordList);
  // The list lies at y = -30, so this row is centred at 60 in the panel. Counted as 70 high it
  // reaches up to 95, which leaves 25 below the tabs, whose lower edge is at 150 - 30 = 120.
  recordRow->transform().SetLocalPosition({0, 90, 0});
  auto* record = recordRow->AddComponent<RecordIndex>();
  record->titleText = shell::MakeSizedLabel("Title", recordRow, {-100, 0, 0}, 360, 40);
  record->valueText = shell::MakeSizedLabel("Value", recordRow, {100, 0, 0}, 360, 40);
  // Only one row is built for each list; it is stored as the original, so its layout here is what
  // sets the look.
  records->recordIndexOriginal = record;
  records->recordIndexHeight = kRowSpacing;

  engine::GameObject* trophyList = List(go, "TrophyList");
  // Starts hidden because it shares its place with the record list, which makes the records the
  // first tab shown.
  trophyList->SetActive(false);
  records->trophyWindow = trophyList;
  records->cameraDragCollider_trophy = DragArea(trophyList);
  engine::GameObject* trophyRow = engine::GameObject::Create("TrophyIndex", trophyList);
  trophyRow->transform().SetLocalPosition({0, 90, 0});
  auto* trophy = trophyRow->AddComponent<TrophyIndex>();
  trophy->titleText = shell::MakeSizedLabel("Title", trophyRow, {40, 0, 0}, 360, 40);
  trophy->trophy = shell::MakeSprite("Trophy", trophyRow, {}, "trophy", 50, 50);
  // The picture takes the left end of the row, from -175 to -125, and the title is shifted to x =
  // 40 to make room for it.
  trophy->trophy->transform().SetLocalPosition({-150, 0, 0});
  records->trophyIndexOriginal = trophy;
  records->trophyIndexHeight = kRowSpacing;

  if (cage->menuWindow)
    shell::MakeButton("Records", cage->menuWindow->gameObject(), {0, -270, 0}, "button_base", 120, 60, holder, "Open");
}

}  // namespace cage
