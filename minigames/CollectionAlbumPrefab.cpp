// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// Header: optional collectionButton.

#include "minigames/CollectionAlbumPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "minigames/CollectionWindow.h"
#include "shell/ScenePrefab.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace minigames {

CollectionWindow* BuildCollectionAlbum(engine::GameObject* uiRoot, Header* header) {
  engine::GameObject* root = shell::Place("CollectionAlbum", uiRoot, {});
  auto* album = root->AddComponent<CollectionWindow>();
  auto* manager = root->AddComponent<CollectionManager>();
  album->collectionManager = manager;
  // The album button stands beside the gacha's; the header bar shows it with the cage's side
  // buttons (not in a visit, nor while the new player's help button shows).
  if (header != nullptr) {
    header->collectionButton = shell::MakeButton("CollectionButton", uiRoot, {-shell::HubSideX(120), -40, 0},
                                                 "button_collection", 120, 60, root, "OpenCollectionWindow");
  }

  MessageWindow* window = shell::MakeClosablePopup("CollectionWindow", root, {}, "window_frame", 460, 700);
  album->collectionWindow = window;
  engine::GameObject* panel = shell::Panel(*window);
  // The eleven rows scroll up and down inside the window, clipped below its close button and above
  // its help button, so that no piece scrolled up takes the close button's tap; a finger on a row
  // or a piece drags them.
  engine::GameObject* scroll = shell::Place("Scroll", panel, {0, 220, 0});
  auto* clip = scroll->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, -210}, {440, 560}};
  scroll->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  ui::Sprite* rowBackground = shell::MakeSprite("RowBackground", scroll, {0, 0, 0}, "collection_row", 420, 130);
  rowBackground->SetDepth(-1);  // under the row's pieces
  album->scrollBgBase = rowBackground->gameObject();
  album->scrollBgBase->AddComponent<engine::BoxCollider>()->size = {420, 130, 1};
  album->scrollBgBase->AddComponent<ui::DragScrollView>();

  MessageWindow* hint = shell::MakeClosablePopup("CollectionHintWindow", root, {}, "window_frame", 380, 200);
  hint->titleLabel = shell::MakeSizedLabel("Title", shell::Panel(*hint), {0, 20, 0}, 360, 40, 20);

  engine::GameObject* cell = shell::Place("CollectionItemBase", scroll, {});
  auto* item = cell->AddComponent<CollectionItem>();
  item->sprite = shell::MakeSprite("Picture", cell, {}, "", 90, 90);
  item->numLabel = shell::MakeSizedLabel("Num", cell, {30, -40, 0}, 360, 40, 16);
  item->newSprite = shell::MakeSprite("New", cell, {30, 40, 0}, "label_new", 40, 20)->gameObject();
  item->itemMessageWindow = hint;
  cell->AddComponent<engine::BoxCollider>()->size = {90, 90, 1};
  cell->AddComponent<ui::Button>()->onClick.Add(cell, "OpenItemMessageWindow");
  cell->AddComponent<ui::DragScrollView>();
  album->collectionItemBase = item;

  // The milestone button replaces the help button while a milestone hamster waits.
  manager->hamsterButton = shell::MakeButton("HamsterButton", panel, {160, -310, 0}, "button_present", 120, 60, root,
                                             "OpenHamsterGetWindow");
  MessageWindow* help = shell::MakeClosablePopup("CollectionHelpWindow", root, {}, "window_frame", 380, 200);
  std::string milestones;
  for (const auto& info : manager->itemGetInfoList)
    milestones += (milestones.empty() ? "" : " / ") + std::to_string(info.collectionNum);
  help->textMesh->SetText(milestones + LocalizationCustom::Get("643", LocalizationCustom::LocalizeType::Normal));
  manager->helpButton =
      shell::MakeButton("HelpButton", panel, {160, -310, 0}, "button_help", 120, 60, help->gameObject(), "Open");
  MessageWindow* milestone = shell::MakeClosablePopup("CollectionItemGetWindow", root, {}, "window_frame", 380, 300);
  milestone->titleLabel = shell::MakeSizedLabel("Title", shell::Panel(*milestone), {0, 110, 0}, 360, 40, 22);
  manager->itemGetWindow = milestone;
  manager->itemGetSprite = shell::MakeSprite("Hamster", shell::Panel(*milestone), {0, 10, 0}, "", 120, 120);
  shell::MakeButton("OkButton", shell::Panel(*milestone), {0, -100, 0}, "button_ok", 120, 60, root,
                    "GetHamsterCloseButton");
  manager->messageWindow = hint;
  manager->messageSprite = shell::MakeSprite("Picture", shell::Panel(*hint), {0, -40, 0}, "", 60, 60);
  return album;
}

}  // namespace minigames
