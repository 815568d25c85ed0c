#include "minigames/CollectionAlbum.h"

#include "engine/physics/BoxCollider.h"
#include "minigames/CollectionWindow.h"
#include "minigames/MinigameWidgets.h"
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
  engine::GameObject* root = Place(uiRoot, "CollectionAlbum");
  auto* album = root->AddComponent<CollectionWindow>();
  auto* manager = root->AddComponent<CollectionManager>();
  album->collectionManager = manager;
  // The album button stands beside the gacha's; the header bar shows it with the cage's side
  // buttons (not in a visit, nor while the new player's help button shows).
  if (header != nullptr) {
    header->collectionButton =
        MakeButton(uiRoot, "CollectionButton", {-200, -40, 0}, "button_collection", root, "OpenCollectionWindow");
  }

  MessageWindow* window = MakeWindow(root, "CollectionWindow", 460, 700);
  album->collectionWindow = window;
  engine::GameObject* panel = window->gameObject();
  // The eleven rows scroll up and down inside the window, clipped between its close button and
  // its help button; a finger on a row or a piece drags them.
  engine::GameObject* scroll = Place(panel, "Scroll", {0, 250, 0});
  auto* clip = scroll->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, -225}, {440, 590}};
  scroll->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  ui::Sprite* rowBackground = MakeSprite(scroll, "RowBackground", {0, 0, 0}, "collection_row", 420, 130);
  rowBackground->SetDepth(-1);  // under the row's pieces
  album->scrollBgBase = rowBackground->gameObject();
  album->scrollBgBase->AddComponent<engine::BoxCollider>()->size = {420, 130, 1};
  album->scrollBgBase->AddComponent<ui::DragScrollView>();

  MessageWindow* hint = MakeWindow(root, "CollectionHintWindow", 380, 200);
  hint->titleLabel = MakeLabel(hint->gameObject(), "Title", {0, 20, 0}, 20);

  engine::GameObject* cell = Place(scroll, "CollectionItemBase");
  auto* item = cell->AddComponent<CollectionItem>();
  item->sprite = MakeSprite(cell, "Picture", {}, "", 90, 90);
  item->numLabel = MakeLabel(cell, "Num", {30, -40, 0}, 16);
  item->newSprite = MakeSprite(cell, "New", {30, 40, 0}, "label_new", 40, 20)->gameObject();
  item->itemMessageWindow = hint;
  cell->AddComponent<engine::BoxCollider>()->size = {90, 90, 1};
  cell->AddComponent<ui::Button>()->onClick.Add(cell, "OpenItemMessageWindow");
  cell->AddComponent<ui::DragScrollView>();
  album->collectionItemBase = item;

  // The milestone button replaces the help button while a milestone hamster waits.
  manager->hamsterButton =
      MakeButton(panel, "HamsterButton", {160, -310, 0}, "button_present", root, "OpenHamsterGetWindow");
  MessageWindow* help = MakeWindow(root, "CollectionHelpWindow", 380, 200);
  std::string milestones;
  for (const auto& info : manager->itemGetInfoList)
    milestones += (milestones.empty() ? "" : " / ") + std::to_string(info.collectionNum);
  help->textMesh->SetText(milestones + LocalizationCustom::Get("643", LocalizationCustom::LocalizeType::Normal));
  // The help window starts hidden, where a message sent by name would not reach it: its button
  // opens it through the window itself.
  manager->helpButton = MakeButton(panel, "HelpButton", {160, -310, 0}, "button_help", nullptr, "");
  manager->helpButton->GetComponent<ui::Button>()->onClick.Add([window = engine::Ref<MessageWindow>(help)] {
    if (MessageWindow* shown = window.get()) shown->Open();
  });
  MessageWindow* milestone = MakeWindow(root, "CollectionItemGetWindow", 380, 300);
  milestone->titleLabel = MakeLabel(milestone->gameObject(), "Title", {0, 110, 0}, 22);
  manager->itemGetWindow = milestone;
  manager->itemGetSprite = MakeSprite(milestone->gameObject(), "Hamster", {0, 10, 0}, "", 120, 120);
  MakeButton(milestone->gameObject(), "OkButton", {0, -100, 0}, "button_ok", root, "GetHamsterCloseButton");
  manager->messageWindow = hint;
  manager->messageSprite = MakeSprite(hint->gameObject(), "Picture", {0, -40, 0}, "", 60, 60);
  return album;
}

}  // namespace minigames
