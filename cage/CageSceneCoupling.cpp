// The breeding parts of the cage: the pair display of the hamster list, the breeding window with
// its option choice, waiting view and birth scene, and the breeding footer of the cage.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/HamsterPicturePrefab.h"
#include "shell/ScenePrefab.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/media/ParticleSystem.h"
#include "shell/BreathMove.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"

namespace cage {
namespace {

// BuildChoice centres its row with the offset 1.5, which is (4 - 1) / 2, so another count here
// needs another offset there.
constexpr int kOptionSlots = 4;

// Fills the pair fields of a hamster list that must already be built. The list and its popup are
// read without a check. The display hangs under the popup, so it is hidden along with it.
void BuildPairDisplay(CatSelectWindow* list, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* popup = list->catSelectWindow->gameObject();
  engine::GameObject* info = engine::GameObject::Create("CoupleInfo", popup);
  info->transform().SetLocalPosition({0, 230, 0});
  info->SetActive(false);
  list->coupleInfo = info;
  engine::GameObject* left = engine::GameObject::Create("CatLeft", info);
  left->transform().SetLocalPosition({-110, 0, 0});
  list->catLeftObject = left;
  list->catLeftIcon = HamsterPicture("Picture", left, {}, cage, camera);
  list->catLeftName = shell::MakeSizedLabel("Name", left, {0, -50, 0}, 360, 40);
  engine::GameObject* right = engine::GameObject::Create("CatRight", info);
  right->transform().SetLocalPosition({110, 0, 0});
  list->catRightObject = right;
  list->catRightIcon = HamsterPicture("Picture", right, {}, cage, camera);
  list->catRightName = shell::MakeSizedLabel("Name", right, {0, -50, 0}, 360, 40);
  // The click goes to the list's own object, not to the popup, because the button calls
  // OpenCouplingDes by name on its target. The button starts hidden separately from CoupleInfo, so
  // it is seen only when both are active.
  engine::GameObject* pair = shell::MakeButton("CouplingButton", info, {0, -20, 0}, "button_base", 120, 60,
                                               list->gameObject(), "OpenCouplingDes");
  pair->SetActive(false);
  list->couplingButton = pair;
  list->couplingLabel = shell::MakeSizedLabel("Label", pair, {}, 360, 40);
  // This object carries only the purchase component and gets no picture or touch box here. It
  // hangs on the list's object, so hiding the popup does not deactivate it.
  engine::GameObject* capacity = engine::GameObject::Create("BabyCapacityButton", list->gameObject());
  list->button = capacity->AddComponent<BuyDiamondButton>();
}

// Builds the option view under one object, kept in textObject, so the whole view can be switched
// at once. The option buttons report to the breeding window, while the start button reports to the
// list.
void BuildChoice(engine::GameObject* root, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* choice = engine::GameObject::Create("TextObject", root);
  breeding->textObject = choice;
  breeding->timeTitleLabel = shell::MakeSizedLabel("TimeTitle", choice, {0, 40, 0}, 360, 40);
  for (int i = 0; i < kOptionSlots; ++i) {
    // Centres the four options around zero: i = 0, 1, 2, 3 gives x = -157.5, -52.5, 52.5, 157.5.
    // With frames 100 wide, the step of 105 leaves 5 between neighbours.
    const float x = (static_cast<float>(i) - 1.5f) * 105;
    // The index travels to SetMagniTime as text. It equals the slot's position in magniTimeList
    // because the slots are appended in loop order, so the two must stay in step.
    engine::GameObject* option = shell::MakeButton("Option" + std::to_string(i), choice, {x, -20, 0}, "button_base",
                                                   120, 60, breeding->gameObject(), "SetMagniTime", std::to_string(i));
    CouplingCheckWindow::MagniTime slot;
    slot.frameSprite = shell::MakeSprite("Frame", option, {}, "ham_mix_frame", 100, 90);
    slot.timeLabel = shell::MakeSizedLabel("Time", option, {0, 15, 0}, 360, 40);
    slot.magniLabel = shell::MakeSizedLabel("Magni", option, {0, -15, 0}, 360, 40);
    // Appending stores a copy of the slot, so its frame and labels have to be set before this
    // line.
    breeding->magniTimeList.push_back(slot);
  }
  shell::MakeButton("StartButton", choice, {0, -110, 0}, "button_base", 120, 60, list->gameObject(), "StartCoupling");
}

// Builds the view with the gauge and the remaining time, plus two buttons that share one place:
// the offer to shorten the wait and the button that goes on to the birth.
void BuildWaiting(engine::GameObject* root, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* waiting = engine::GameObject::Create("ParameterObject", root);
  breeding->parameterObject = waiting;
  breeding->gaugeSprite = shell::MakeSprite("Gauge", waiting, {}, "ham_mix_gauge", 300, 20);
  breeding->gaugeSprite->transform().SetLocalPosition({0, -40, 0});
  breeding->restTimeLabel = shell::MakeSizedLabel("RestTime", waiting, {0, -70, 0}, 360, 40);
  engine::GameObject* offer = engine::GameObject::Create("BuyShortObject", waiting);
  offer->transform().SetLocalPosition({0, -130, 0});
  breeding->buyShortObject = offer;
  breeding->buyShortTitleLabel = shell::MakeSizedLabel("Title", offer, {0, 30, 0}, 360, 40);
  // The purchase component sits on the offer object because the button below calls OpenBuyWindow
  // on that same object. Moving either one alone breaks the click.
  auto* shortening = offer->AddComponent<BuyDiamondButton>();
  shortening->itemType = BuyDiamondButton::ItemType::CouplingShortening;
  breeding->buyShortButton = shortening;
  breeding->buyShortButtonLabel = shell::MakeSizedLabel(
      "Label", shell::MakeButton("BuyShortButton", offer, {0, -10, 0}, "button_base", 120, 60, offer, "OpenBuyWindow"),
      {}, 360, 40);
  // This button lies over the offer's button: one is centred at y = -130, the other at -130 - 10 =
  // -140, and both are 60 high. It starts hidden, and whoever shows it has to hide the offer.
  engine::GameObject* next = shell::MakeButton("NextButton", waiting, {0, -130, 0}, "button_base", 120, 60,
                                               list->gameObject(), "FinishCoupling");
  next->SetActive(false);
  breeding->nextObject = next;
}

// Builds the birth scene straight under the popup's root. The baby, both parents, the text and the
// finish button start inactive and have separate handles, so they can be revealed one by one. The
// particle object is left active.
void BuildBirth(engine::GameObject* root, CouplingCheckWindow* breeding, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* baby = engine::GameObject::Create("BabyCatObject", root);
  baby->transform().SetLocalPosition({0, 40, 0});
  baby->SetActive(false);
  breeding->babyCatObject = baby;
  breeding->babyIconSprite = HamsterPicture("Baby", baby, {}, cage, camera);
  // Builds one parent and writes the results through the references into the window's fields, so
  // both sides stay alike except for x. The holder stays at the root's origin and the offset is on
  // the picture and the name, so moving the holder shifts both together.
  const auto parent = [&](const std::string& name, float x, engine::Ref<engine::GameObject>& object,
                          engine::Ref<CatManager>& picture, engine::Ref<ui::Label>& label) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->SetActive(false);
    object = go;
    CatManager* cat = HamsterPicture("Picture", go, {x, 20, 0}, cage, camera);
    picture = cat;
    label = shell::MakeSizedLabel("Name", go, {x, -40, 0}, 360, 40);
  };
  parent("AfterLeft", -110, breeding->afterLeftCatObject, breeding->afterLeftSprite, breeding->afterLeftNameLabel);
  parent("AfterRight", 110, breeding->afterRightCatObject, breeding->afterRightSprite, breeding->afterRightNameLabel);
  breeding->bornLabel = shell::MakeSizedLabel("BornLabel", root, {0, -70, 0}, 360, 40);
  breeding->bornLabel->gameObject()->SetActive(false);
  // BornBaby is called on the breeding window itself, unlike FinishCoupling of the waiting view,
  // which goes to the list.
  engine::GameObject* finish =
      shell::MakeButton("FinishButton", root, {0, -130, 0}, "button_base", 120, 60, breeding->gameObject(), "BornBaby");
  finish->SetActive(false);
  breeding->finishButtonObject = finish;
  engine::GameObject* particles = engine::GameObject::Create("Fluttering", root);
  breeding->flutteringParticle = particles->AddComponent<engine::ParticleSystem>();
}

// The footer hangs under the scene's UI root and not under the popup, so it can be seen while the
// breeding window is closed. Its click calls the list's OpenCoupling, as the cage menu's button
// does.
void BuildFooter(engine::GameObject* ui, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* footer =
      shell::MakeButton("BabyFooter", ui, {170, -280, 0}, "button_base", 120, 60, list->gameObject(), "OpenCoupling");
  footer->SetActive(false);
  breeding->babyFooterObject = footer;
  breeding->restTimeLabelFooter = shell::MakeSizedLabel("RestTime", footer, {0, -20, 0}, 360, 40);
  breeding->babyIconSpriteFooter = shell::MakeSprite("Baby", footer, {}, "ham_baby", 40, 40);
}

}  // namespace

// Must run after the hamster list has been built and stored in the cage, since the list is used at
// once. The cage menu and the baby's naming window are optional, but they are linked only if they
// exist by now.
void BuildCouplingWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  CatSelectWindow* list = cage->catSelectWindow.get();
  BuildPairDisplay(list, cage, camera);
  // The controller gets an object of its own beside the popup, so hiding the popup does not
  // deactivate the object that receives SetMagniTime and BornBaby.
  engine::GameObject* go = engine::GameObject::Create("CouplingCheckWindow", uiRoot);
  auto* breeding = go->AddComponent<CouplingCheckWindow>();
  // The list and the breeding window call each other's parts, so the link is set in both
  // directions here.
  breeding->catSelectWindow = list;
  list->couplingCheckWindow = breeding;
  MessageWindow* window = shell::MakeBarePopup("CouplingCheckWindowPopup", uiRoot, {}, "window_frame", 440, 360);
  breeding->window = window;
  engine::GameObject* root = window->gameObject();
  breeding->titleLabel = shell::MakeSizedLabel("Title", root, {0, 150, 0}, 360, 40);
  engine::GameObject* pair = engine::GameObject::Create("CatObject", root);
  pair->transform().SetLocalPosition({0, 80, 0});
  breeding->catObject = pair;
  breeding->iconLeftSprite = HamsterPicture("Left", pair, {-110, 0, 0}, cage, camera);
  breeding->catLeftNameLabel = shell::MakeSizedLabel("LeftName", pair, {-110, -55, 0}, 360, 40);
  breeding->iconRightSprite = HamsterPicture("Right", pair, {110, 0, 0}, cage, camera);
  breeding->catRightNameLabel = shell::MakeSizedLabel("RightName", pair, {110, -55, 0}, 360, 40);
  engine::GameObject* heart = engine::GameObject::Create("Heart", pair);
  breeding->heartObject = heart;
  breeding->heartSprite = shell::MakeSprite("Sprite", heart, {}, "ham_heart", 40, 40);
  // The movement is put on the holder and the picture is its child, so the changing scale reaches
  // the picture without touching the picture's own transform.
  auto* breath = heart->AddComponent<BreathMove>();
  breath->sclMoveRadius = {0.1f, 0.1f, 0};
  breath->sclMoveSpeed = {3, 3, 0};
  breeding->heartBreathMove = breath;
  // The three views share one root and overlap. This builder leaves the choice and the waiting
  // view active and does not pick between them.
  BuildChoice(root, breeding, list);
  BuildWaiting(root, breeding, list);
  BuildBirth(root, breeding, cage, camera);
  // At 480 × 800 the filter reaches beyond the 440 × 360 popup. It starts hidden.
  engine::GameObject* filter = shell::MakeSprite("Fillter", root, {}, "filter_black", 480, 800)->gameObject();
  filter->SetActive(false);
  breeding->fillterObject = filter;
  BuildFooter(uiRoot, breeding, list);
  // Looks the naming window up by its path, so renaming that object or building it later leaves
  // the field unset without any error.
  if (engine::GameObject* naming = engine::GameObject::Find("UI Root/BabyCatNameInputWindow")) {
    breeding->babyCatNameInputWindow = naming->GetComponent<NameInputWindow>();
  }
  if (cage->menuWindow)
    shell::MakeButton("Coupling", cage->menuWindow->gameObject(), {0, -140, 0}, "button_base", 120, 60,
                      list->gameObject(), "OpenCoupling");
}

}  // namespace cage
