// The hamster status window of the cage and the farewell scene of a baby.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CageSceneWidgets.h"
#include "cage/CatManager.h"
#include "cage/CatStatusWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/World.h"

namespace cagescene {
namespace {

void BuildFarewell(engine::GameObject* ui, CatStatusWindow* status, CageManager* cage, engine::Camera* camera) {
  MessageWindow* window = Window(ui, "GoodByeWindow");
  status->goodByeWindow = window;
  window->openFinishMethodList.emplace_back(status->gameObject(), "StartGoodByeAnimation", "");
  engine::GameObject* root = window->gameObject();
  status->myHouseSprite = Sprite(root, "MyHouse", 120, 120, "ham_house_my");
  status->myHouseSprite->transform().SetLocalPosition({-150, -20, 0});
  status->otherHouseSprite = Sprite(root, "OtherHouse", 120, 120, "ham_house_other");
  status->otherHouseSprite->transform().SetLocalPosition({150, -20, 0});
  engine::GameObject* move = engine::GameObject::Create("BabyMove", root);
  status->babyMove = move;
  engine::GameObject* scale = engine::GameObject::Create("BabyScale", move);
  status->babyScale = scale;
  status->babySprite = HamsterPicture(scale, "Baby", {}, cage, camera);
  status->babySprite->moveIconFlag = true;
  status->babyStartPosMy = {-150, -20, 0};
  status->babyEndPosMy = {-110, -60, 0};
  status->babyStartPosOther = {110, -60, 0};
  status->babyEndPosOther = {150, -20, 0};
  status->heartStartPos = {150, 40, 0};
  status->heartEndPos = {150, 110, 0};
  engine::GameObject* heart = Sprite(root, "Heart", 50, 50, "ham_heart")->gameObject();
  heart->SetActive(false);
  status->heartObject = heart;
}

}  // namespace

void BuildStatusWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatStatusWindow", uiRoot);
  auto* status = go->AddComponent<CatStatusWindow>();
  status->cageManager = cage;
  cage->catStatusWindow = status;
  MessageWindow* window = Window(uiRoot, "CatStatusWindowPopup");
  status->catStatusWindow = window;
  engine::GameObject* root = window->gameObject();
  status->background = root->FindChild("Frame")->GetComponent<ui::Sprite>();
  status->titleLabel = Label(root, "Title", {0, 260, 0});
  status->iconSprite = HamsterPicture(root, "Icon", {-140, 160, 0}, cage, camera);
  status->iconSprite->moveIconFlag = true;
  status->babyIconSprite = Sprite(root, "Baby", 30, 30, "ham_baby");
  status->babyIconSprite->transform().SetLocalPosition({-180, 200, 0});
  status->breedLabel = Label(root, "Breed", {60, 200, 0});
  status->catNameDesLabel = Label(root, "NameCaption", {60, 160, 0});
  status->catNameLabel = Label(root, "Name", {60, 130, 0});
  status->noNameLabel = Label(root, "NoName", {60, 130, 0});
  status->nameButtonLabel = Label(Button(root, "NameButton", {170, 130, 0}, go, "OpenCatNameInputWindow"), "Label");
  status->strokeNumDesLabel = Label(root, "StrokeCaption", {-100, 60, 0});
  status->strokeNumLabel = Label(root, "StrokeNum", {100, 60, 0});
  status->eatNumDesLabel = Label(root, "EatCaption", {-100, 20, 0});
  status->eatNumLabel = Label(root, "EatNum", {100, 20, 0});
  status->loveDesLabel = Label(root, "LoveCaption", {-100, -20, 0});
  status->loveBarSprite = Sprite(root, "LoveBar", 200, 20, "ham_love_bar");
  status->loveBarSprite->transform().SetLocalPosition({80, -20, 0});
  status->loveMaxLabel = Label(root, "LoveMax", {80, -50, 0});
  status->skillLabel = Label(root, "Skill", {0, -110, 0});
  status->mixButtonSprite = Sprite(root, "MixButton", 120, 60, "bt_mix_off");
  status->mixButtonSprite->transform().SetLocalPosition({-120, -230, 0});
  engine::GameObject* sell = Button(root, "SellButton", {120, -230, 0}, go, "OpenCheckWindow");
  status->sellButton = sell;
  status->desLabel = Label(sell, "Label");
  status->numLabel = Label(sell, "Num", {40, -20, 0});
  MessageWindow* check = Window(uiRoot, "CatSellCheckWindow");
  Button(check->gameObject(), "YesButton", {0, -120, 0}, go, "OepnGoodByeWindow");
  status->checkWindow = check;
  if (engine::GameObject* naming = engine::GameObject::Find("UI Root/CatNameInputWindow")) {
    status->catNameInputWindow = naming->GetComponent<NameInputWindow>();
  }
  BuildFarewell(uiRoot, status, cage, camera);
}

}  // namespace cagescene
