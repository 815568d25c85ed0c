// The hamster status window of the cage and the farewell scene of a baby.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// CageManager: catStatusWindow.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/HamsterPicturePrefab.h"
#include "shell/ScenePrefab.h"
#include "cage/CatManager.h"
#include "cage/CatStatusWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/World.h"

namespace cage {
namespace {

// Builds the farewell popup and fills the fields of status that its animation needs. The positions
// below are tied to the places of the two houses.
void BuildFarewell(engine::GameObject* ui, CatStatusWindow* status, CageManager* cage, engine::Camera* camera) {
  MessageWindow* window = shell::MakeBarePopup("GoodByeWindow", ui, {}, "window_frame", 440, 360);
  status->goodByeWindow = window;
  // Hooked to the end of the popup's opening and not to the tap that opens it, so the baby does
  // not set off while the window is still growing.
  window->openFinishMethodList.emplace_back(status->gameObject(), "StartGoodByeAnimation", "");
  engine::GameObject* root = window->gameObject();
  status->myHouseSprite = shell::MakeSprite("MyHouse", root, {}, "ham_house_my", 120, 120);
  status->myHouseSprite->transform().SetLocalPosition({-150, -20, 0});
  status->otherHouseSprite = shell::MakeSprite("OtherHouse", root, {}, "ham_house_other", 120, 120);
  status->otherHouseSprite->transform().SetLocalPosition({150, -20, 0});
  // Position and size get an object each: the outer one carries the baby along, the inner one
  // scales it. Scaling therefore does not disturb the path.
  engine::GameObject* move = engine::GameObject::Create("BabyMove", root);
  status->babyMove = move;
  engine::GameObject* scale = engine::GameObject::Create("BabyScale", move);
  status->babyScale = scale;
  status->babySprite = HamsterPicture("Baby", scale, {}, cage, camera);
  status->babySprite->moveIconFlag = true;
  // The baby's path has two legs. It starts on the player's house at (-150, -20) and steps 40
  // right and 40 down to (-110, -60); the second leg starts at (110, -60) and climbs by the same
  // amounts onto the other house at (150, -20). Between them lie 220 units at one height. Moving a
  // house means changing these points too.
  status->babyStartPosMy = {-150, -20, 0};
  status->babyEndPosMy = {-110, -60, 0};
  status->babyStartPosOther = {110, -60, 0};
  status->babyEndPosOther = {150, -20, 0};
  // The heart rises straight above the other house: it starts 60 over the house's centre, the
  // upper edge of a centred 120 high sprite, and climbs 70 more.
  status->heartStartPos = {150, 40, 0};
  status->heartEndPos = {150, 110, 0};
  engine::GameObject* heart = shell::MakeSprite("Heart", root, {}, "ham_heart", 50, 50)->gameObject();
  heart->SetActive(false);
  status->heartObject = heart;
}

}  // namespace

// Links the status window and the cage both ways and wires the buttons to the component's object,
// not to the popup. cage must not be null.
void BuildStatusWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatStatusWindow", uiRoot);
  auto* status = go->AddComponent<CatStatusWindow>();
  status->cageManager = cage;
  cage->catStatusWindow = status;
  MessageWindow* window = shell::MakeBarePopup("CatStatusWindowPopup", uiRoot, {}, "window_frame", 440, 360);
  status->catStatusWindow = window;
  engine::GameObject* root = window->gameObject();
  // Neither lookup is tested, so the popup has to come with a child named "Frame" that carries a
  // sprite.
  status->background = root->FindChild("Frame")->GetComponent<ui::Sprite>();
  status->titleLabel = shell::MakeSizedLabel("Title", root, {0, 260, 0}, 360, 40);
  status->iconSprite = HamsterPicture("Icon", root, {-140, 160, 0}, cage, camera);
  status->iconSprite->moveIconFlag = true;
  status->babyIconSprite = shell::MakeSprite("Baby", root, {}, "ham_baby", 30, 30);
  status->babyIconSprite->transform().SetLocalPosition({-180, 200, 0});
  status->breedLabel = shell::MakeSizedLabel("Breed", root, {60, 200, 0}, 360, 40);
  status->catNameDesLabel = shell::MakeSizedLabel("NameCaption", root, {60, 160, 0}, 360, 40);
  status->catNameLabel = shell::MakeSizedLabel("Name", root, {60, 130, 0}, 360, 40);
  // Shares its place with the name label, so the two would overprint each other if both showed
  // text.
  status->noNameLabel = shell::MakeSizedLabel("NoName", root, {60, 130, 0}, 360, 40);
  status->nameButtonLabel = shell::MakeSizedLabel(
      "Label",
      shell::MakeButton("NameButton", root, {170, 130, 0}, "button_base", 120, 60, go, "OpenCatNameInputWindow"), {},
      360, 40);
  status->strokeNumDesLabel = shell::MakeSizedLabel("StrokeCaption", root, {-100, 60, 0}, 360, 40);
  status->strokeNumLabel = shell::MakeSizedLabel("StrokeNum", root, {100, 60, 0}, 360, 40);
  status->eatNumDesLabel = shell::MakeSizedLabel("EatCaption", root, {-100, 20, 0}, 360, 40);
  status->eatNumLabel = shell::MakeSizedLabel("EatNum", root, {100, 20, 0}, 360, 40);
  status->loveDesLabel = shell::MakeSizedLabel("LoveCaption", root, {-100, -20, 0}, 360, 40);
  status->loveBarSprite = shell::MakeSprite("LoveBar", root, {}, "ham_love_bar", 200, 20);
  status->loveBarSprite->transform().SetLocalPosition({80, -20, 0});
  status->loveMaxLabel = shell::MakeSizedLabel("LoveMax", root, {80, -50, 0}, 360, 40);
  status->skillLabel = shell::MakeSizedLabel("Skill", root, {0, -110, 0}, 360, 40);
  status->mixButtonSprite = shell::MakeSprite("MixButton", root, {}, "bt_mix_off", 120, 60);
  status->mixButtonSprite->transform().SetLocalPosition({-120, -230, 0});
  // First step of giving a hamster away: this button asks for the check window, whose yes button
  // asks for the farewell popup, which starts the animation once open. Each step is a message sent
  // by name to the status object, so a method name must be spelled the same at both ends.
  engine::GameObject* sell =
      shell::MakeButton("SellButton", root, {120, -230, 0}, "button_base", 120, 60, go, "OpenCheckWindow");
  status->sellButton = sell;
  status->desLabel = shell::MakeSizedLabel("Label", sell, {}, 360, 40);
  status->numLabel = shell::MakeSizedLabel("Num", sell, {40, -20, 0}, 360, 40);
  MessageWindow* check = shell::MakeBarePopup("CatSellCheckWindow", uiRoot, {}, "window_frame", 440, 360);
  shell::MakeButton("YesButton", check->gameObject(), {0, -120, 0}, "button_base", 120, 60, go, "OepnGoodByeWindow");
  status->checkWindow = check;
  // The naming window is found by path and has to exist before this runs; otherwise the field just
  // stays empty.
  if (engine::GameObject* naming = engine::GameObject::Find("UI Root/CatNameInputWindow")) {
    status->catNameInputWindow = naming->GetComponent<NameInputWindow>();
  }
  BuildFarewell(uiRoot, status, cage, camera);
}

}  // namespace cage
