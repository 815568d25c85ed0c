// The first-play and breeding tutorials of the cage: their pointers, text box and dimming, the
// first wallpaper of a new player, and the bindings by which the scene's buttons and windows move
// the steps along.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "shell/ScenePrefab.h"
#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/NameInputWindow.h"
#include "cage/TrainingLevelManager.h"
#include "engine/physics/BoxCollider.h"
#include "shell/Header.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopItem.h"
#include "shops/ShopWindow.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace cage {
namespace {

using engine::GameObject;

constexpr int kTutorialDepth = 50;

void AddClick(GameObject* button, GameObject* target, const std::string& method, const std::string& parameter = "") {
  if (button == nullptr) return;
  if (auto* relay = button->GetComponent<ui::Button>()) {
    relay->onClick.Add(target, method, parameter.empty() ? engine::MessageValue{} : engine::MessageValue{parameter});
  }
}

void BuildFirstPlay(GameObject* uiRoot, CageManager* c, Header& header) {
  GameObject* controller = c->gameObject();
  GameObject* holder = GameObject::Create("Tutorial", uiRoot);
  c->tutorialPanel = holder->AddComponent<ui::Panel>();
  c->tutorialPanel->SetDepth(kTutorialDepth);
  // The dimming only shades the screen: the pointed buttons stay tappable through it.
  ui::Sprite* dim = shell::MakeSprite("TutorialFillter", holder, {}, "tutorial_filter", 480, 800);
  dim->SetAlpha(0.3f);
  c->tutorialFillter = dim->gameObject();
  c->tutorialFillter->SetActive(false);
  c->finger = shell::MakeSprite("TutorialFinger", holder, {}, "finger", 50, 60);
  c->finger->gameObject()->SetActive(false);
  const TutorialMessage message = PlaceTutorialMessage("TutorialMessage", holder, 420);
  c->tutorialLabel = message.label;
  c->tutorialMessage = message.box;

  // The first wallpaper of a new player: a tap fades it and opens the cage help.
  GameObject* paper = GameObject::Create("FirstWallPaper", uiRoot);
  c->firstWallPaperPanel = paper->AddComponent<ui::Panel>();
  c->firstWallPaperPanel->SetDepth(kTutorialDepth + 10);
  c->firstSprite = shell::MakeSprite("Picture", paper, {}, "", 480, 800);
  shell::AddTouchBox(paper, 480, 800, 1);
  paper->AddComponent<ui::Button>()->onClick.Add(controller, "FirstWallPaperAmime");
  c->firstWallPaper = paper;
  paper->SetActive(false);

  if (c->trainingLevelManager && c->trainingLevelManager->levelUpWindow) {
    c->trainingLevelWindow = c->trainingLevelManager->levelUpWindow->gameObject();
  }
  if (c->nameInputWindow && c->nameInputWindow->window)
    c->nameInputMessageWindowPanel = c->nameInputWindow->window->gameObject();
  if (GameObject* shopButton = header.furnitureShopButton.get()) {
    c->furnitureShopButtonCollider = shopButton->GetComponent<engine::BoxCollider>();
    AddClick(shopButton, controller, "ClickShopButton");
  }
  // Opening the hamster list moves the pointer on to the hamster to choose.
  AddClick(uiRoot->FindChild("CageButtons/CatSelectButton"), controller, "SetFinger", "1");
  if (c->menuWindow) AddClick(c->menuWindow->gameObject()->FindChild("CatSelect"), controller, "SetFinger", "1");
}

void BindFurnitureShop(CageManager* c) {
  ShopWindow* shop = c->furniturShopWindow ? c->furniturShopWindow->GetComponent<ShopWindow>() : nullptr;
  if (shop == nullptr) return;
  GameObject* controller = c->gameObject();
  if (shop->draggablePanel) c->shopDraggablePanel = shop->draggablePanel->GetComponent<ui::ScrollView>();
  c->shopTabDraggablePanel = shop->tabScrollView;
  if (shop->shopItemBase && shop->shopItemBase->useButton) {
    if (auto* relay = shop->shopItemBase->useButton->GetComponent<TouchMessage>()) {
      relay->sendObjects.emplace_back(controller, "ClickShopUseButton", "");
    }
  }
  if (shop->messageWindow) shop->messageWindow->closeFinishMethodList.push_back({controller, "CheckBowlDisp", ""});
}

// The breeding tutorial's pointer rides on the menu's breeding entry, the list's buttons and the
// breeding window's buttons, step by step.
void BuildBreeding(GameObject* uiRoot, CageManager* c) {
  GameObject* holder = GameObject::Create("MixTutorial", uiRoot);
  c->mixTutorialPanel = holder->AddComponent<ui::Panel>();
  c->mixTutorialPanel->SetDepth(kTutorialDepth);
  GameObject* mover = GameObject::Create("MixBreathMove", holder);
  c->mixBreathMove = mover;
  c->mixFinger = shell::MakeSprite("MixFinger", mover, {}, "finger", 50, 60)->gameObject();
  c->mixFinger->SetActive(false);
  if (BuyDiamondWindow* purchase = engine::FindObjectOfType<BuyDiamondWindow>(true)) {
    if (purchase->window) c->buyDiamondWindow = purchase->window->gameObject();
  }
  CatSelectWindow* list = c->catSelectWindow.get();
  GameObject* menu = c->menuWindow ? c->menuWindow->gameObject() : nullptr;
  GameObject* breeding = list != nullptr && list->couplingCheckWindow && list->couplingCheckWindow->window
                             ? list->couplingCheckWindow->window->gameObject()
                             : nullptr;
  auto find = [](GameObject* root, const std::string& path) {
    return root != nullptr ? root->FindChild(path) : nullptr;
  };
  GameObject* pair = list != nullptr ? list->couplingButton.get() : nullptr;
  GameObject* coupling = find(menu, "Coupling");
  GameObject* start = find(breeding, "TextObject/StartButton");
  GameObject* shorten = find(breeding, "ParameterObject/BuyShortObject/BuyShortButton");
  GameObject* next = find(breeding, "ParameterObject/NextButton");
  GameObject* finish = find(breeding, "FinishButton");
  c->mixTutorialParentObjList = {
      nullptr,   // 0: the menu button
      coupling,  // 1: the menu's breeding entry
      nullptr,   // 2: two grown hamsters are chosen in the list
      pair,      // 3: the pair button
      start,     // 4: the breeding window's start
      shorten,   // 5: the wait and its shortening offer
      nullptr,   // 6: the purchase window
      next,      // 7: the finished wait
      finish,    // 8: the birth scene's finish
      nullptr,   // 9: the newborn's naming
      nullptr,   // 10: done
  };
  GameObject* controller = c->gameObject();
  AddClick(uiRoot->FindChild("CageButtons/MenuButton"), controller, "SetMixFinger", "1");
  AddClick(coupling, controller, "SetMixFinger", "2");
  AddClick(pair, controller, "SetMixFinger", "4");
  AddClick(start, controller, "SetMixFinger", "2");
  AddClick(shorten, controller, "SetMixFinger", "6");
  AddClick(next, controller, "SetMixFinger", "8");
  AddClick(finish, controller, "SetMixFinger", "9");
}

}  // namespace

TutorialMessage PlaceTutorialMessage(const std::string& name, GameObject* parent, int frameWidth) {
  GameObject* box = GameObject::Create(name, parent);
  box->transform().SetLocalPosition({0, 200, 0});
  shell::MakeSprite("Frame", box, {}, "tutorial_frame", frameWidth, 90);
  ui::Label* label = shell::MakeSizedLabel("Label", box, {}, 360, 40);
  box->SetActive(false);
  return {box, label};
}

void BuildTutorials(GameObject* uiRoot, CageManager* cage, Header& header) {
  BuildFirstPlay(uiRoot, cage, header);
  BindFurnitureShop(cage);
  BuildBreeding(uiRoot, cage);
}

}  // namespace cage
