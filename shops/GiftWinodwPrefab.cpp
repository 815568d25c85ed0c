// The present box of the hub scenes: the present button with its new-presents mark, and the
// window with its two tabs and the row template.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// GiftWinodw: draggablePanel, giftTabSprite, giftTabLabel, recordTabSprite, recordTabLabel,
// messageWindow, indexOriginal, openButton, newLabel.

#include "shell/ScenePrefab.h"
#include "shops/GiftIndex.h"
#include "shops/GiftWinodw.h"
#include "shops/ShopPrefabs.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace shops {

// The popup comes first because every button built here except the row's own sends its message to
// the popup's object. GiftWinodw is added to that same object, so it sits beside the MessageWindow
// and one target reaches both.
GiftWinodw* BuildPresentBox(engine::GameObject* uiRoot) {
  MessageWindow* popup = shell::MakePopup("GiftWindow", uiRoot, {0, 0, -7}, "window_present", 440, 620);
  engine::GameObject* panel = shell::Panel(*popup);
  shell::MakeTapButton("CloseButton", panel, {190, 280, -1}, "button_close", 60, 60, popup->gameObject(), "Close");
  auto* box = popup->gameObject()->AddComponent<GiftWinodw>();
  box->messageWindow = popup;
  // Tab centres lie 180 apart and each tab is 160 wide, which leaves a gap of 20 between them.
  TouchMessage* gifts =
      shell::MakeTapButton("GiftTab", panel, {-90, 240, -1}, "tab_present", 160, 50, popup->gameObject(), "GetList");
  box->giftTabSprite = gifts->GetComponent<ui::Sprite>();
  box->giftTabLabel = shell::MakeLabel("Label", gifts->gameObject(), {0, 0, -1}, 18);
  TouchMessage* record = shell::MakeTapButton("RecordTab", panel, {90, 240, -1}, "tab_present", 160, 50,
                                              popup->gameObject(), "GetHistory");
  box->recordTabSprite = record->GetComponent<ui::Sprite>();
  box->recordTabLabel = shell::MakeLabel("Label", record->gameObject(), {0, 0, -1}, 18);

  auto* rows = shell::Place("GiftPanel", panel, {0, -20, 0})->AddComponent<ui::Panel>();
  // The clip region is 400 wide, the same as a row's frame, so a wider row would be cut at the
  // sides.
  rows->clipping = ui::Clipping::SoftClip;
  rows->baseClipRegion = {{0, 0}, {400, 460}};
  rows->gameObject()->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  box->draggablePanel = rows;

  // The row is a child of the clipped panel, so it scrolls and is cut with it. Its centre at 180
  // plus half of the 96 high frame gives 228, just inside 230, half of the clip height.
  engine::GameObject* rowObject = shell::Place("GiftIndex", rows->gameObject(), {0, 180, 0});
  auto* row = rowObject->AddComponent<GiftIndex>();
  row->background = shell::MakeSprite("Background", rowObject, {0, 0, 1}, "present_frame", 400, 96);
  row->icon = shell::MakeSprite("Icon", rowObject, {-150, 0, 0}, "", 64, 64);
  row->textLabel = shell::MakeLabel("Message", rowObject, {0, 22, 0}, 16);
  row->insertTimeLabel = shell::MakeLabel("InsertTime", rowObject, {0, -10, 0}, 14);
  row->getTimeLabel = shell::MakeLabel("GetTime", rowObject, {0, -32, 0}, 14);
  row->getCountLabel = shell::MakeLabel("Count", rowObject, {-150, -36, -1}, 16);
  // This tap goes to the row's own object, where GiftIndex sits, so the row answers for its
  // present and the window is not the target.
  TouchMessage* get =
      shell::MakeTapButton("GetButton", rowObject, {145, 0, -1}, "button_get", 100, 56, rowObject, "OnClick");
  row->getButton = get->gameObject();
  row->getButtonLabel = shell::MakeLabel("Label", get->gameObject(), {0, 0, -1}, 18);
  box->indexOriginal = row;

  // The button hangs under uiRoot, not under the popup's panel, so hiding the panel does not hide
  // the button that opens it.
  TouchMessage* open = shell::MakeTapButton("PresentButton", uiRoot, {-shell::HubSideX(64), 326, -1}, "button_present",
                                            64, 64, popup->gameObject(), "ClickOpenButton");
  box->openButton = open->gameObject();
  box->newLabel =
      shell::Hidden(shell::MakeSprite("New", open->gameObject(), {22, 22, -1}, "icon_new", 30, 20)->gameObject());
  return box;
}

}  // namespace shops
