// The breeding parts of the cage: the pair display of the hamster list, the breeding window with
// its option choice, waiting view and birth scene, and the breeding footer of the cage.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CageSceneWidgets.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/media/ParticleSystem.h"
#include "shell/BreathMove.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"

namespace cagescene {
namespace {

constexpr int kOptionSlots = 4;

void BuildPairDisplay(CatSelectWindow* list, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* popup = list->catSelectWindow->gameObject();
  engine::GameObject* info = engine::GameObject::Create("CoupleInfo", popup);
  info->transform().SetLocalPosition({0, 230, 0});
  info->SetActive(false);
  list->coupleInfo = info;
  engine::GameObject* left = engine::GameObject::Create("CatLeft", info);
  left->transform().SetLocalPosition({-110, 0, 0});
  list->catLeftObject = left;
  list->catLeftIcon = HamsterPicture(left, "Picture", {}, cage, camera);
  list->catLeftName = Label(left, "Name", {0, -50, 0});
  engine::GameObject* right = engine::GameObject::Create("CatRight", info);
  right->transform().SetLocalPosition({110, 0, 0});
  list->catRightObject = right;
  list->catRightIcon = HamsterPicture(right, "Picture", {}, cage, camera);
  list->catRightName = Label(right, "Name", {0, -50, 0});
  engine::GameObject* pair = Button(info, "CouplingButton", {0, -20, 0}, list->gameObject(), "OpenCouplingDes");
  pair->SetActive(false);
  list->couplingButton = pair;
  list->couplingLabel = Label(pair, "Label");
  engine::GameObject* capacity = engine::GameObject::Create("BabyCapacityButton", list->gameObject());
  list->button = capacity->AddComponent<BuyDiamondButton>();
}

void BuildChoice(engine::GameObject* root, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* choice = engine::GameObject::Create("TextObject", root);
  breeding->textObject = choice;
  breeding->timeTitleLabel = Label(choice, "TimeTitle", {0, 40, 0});
  for (int i = 0; i < kOptionSlots; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * 105;
    engine::GameObject* option = Button(choice, "Option" + std::to_string(i), {x, -20, 0}, breeding->gameObject(),
                                        "SetMagniTime", std::to_string(i));
    CouplingCheckWindow::MagniTime slot;
    slot.frameSprite = Sprite(option, "Frame", 100, 90, "ham_mix_frame");
    slot.timeLabel = Label(option, "Time", {0, 15, 0});
    slot.magniLabel = Label(option, "Magni", {0, -15, 0});
    breeding->magniTimeList.push_back(slot);
  }
  Button(choice, "StartButton", {0, -110, 0}, list->gameObject(), "StartCoupling");
}

void BuildWaiting(engine::GameObject* root, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* waiting = engine::GameObject::Create("ParameterObject", root);
  breeding->parameterObject = waiting;
  breeding->gaugeSprite = Sprite(waiting, "Gauge", 300, 20, "ham_mix_gauge");
  breeding->gaugeSprite->transform().SetLocalPosition({0, -40, 0});
  breeding->restTimeLabel = Label(waiting, "RestTime", {0, -70, 0});
  engine::GameObject* offer = engine::GameObject::Create("BuyShortObject", waiting);
  offer->transform().SetLocalPosition({0, -130, 0});
  breeding->buyShortObject = offer;
  breeding->buyShortTitleLabel = Label(offer, "Title", {0, 30, 0});
  auto* shortening = offer->AddComponent<BuyDiamondButton>();
  shortening->itemType = BuyDiamondButton::ItemType::CouplingShortening;
  breeding->buyShortButton = shortening;
  breeding->buyShortButtonLabel = Label(Button(offer, "BuyShortButton", {0, -10, 0}, offer, "OpenBuyWindow"), "Label");
  engine::GameObject* next = Button(waiting, "NextButton", {0, -130, 0}, list->gameObject(), "FinishCoupling");
  next->SetActive(false);
  breeding->nextObject = next;
}

void BuildBirth(engine::GameObject* root, CouplingCheckWindow* breeding, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* baby = engine::GameObject::Create("BabyCatObject", root);
  baby->transform().SetLocalPosition({0, 40, 0});
  baby->SetActive(false);
  breeding->babyCatObject = baby;
  breeding->babyIconSprite = HamsterPicture(baby, "Baby", {}, cage, camera);
  const auto parent = [&](const std::string& name, float x, engine::Ref<engine::GameObject>& object,
                          engine::Ref<CatManager>& picture, engine::Ref<ui::Label>& label) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->SetActive(false);
    object = go;
    CatManager* cat = HamsterPicture(go, "Picture", {x, 20, 0}, cage, camera);
    picture = cat;
    label = Label(go, "Name", {x, -40, 0});
  };
  parent("AfterLeft", -110, breeding->afterLeftCatObject, breeding->afterLeftSprite, breeding->afterLeftNameLabel);
  parent("AfterRight", 110, breeding->afterRightCatObject, breeding->afterRightSprite, breeding->afterRightNameLabel);
  breeding->bornLabel = Label(root, "BornLabel", {0, -70, 0});
  breeding->bornLabel->gameObject()->SetActive(false);
  engine::GameObject* finish = Button(root, "FinishButton", {0, -130, 0}, breeding->gameObject(), "BornBaby");
  finish->SetActive(false);
  breeding->finishButtonObject = finish;
  engine::GameObject* particles = engine::GameObject::Create("Fluttering", root);
  breeding->flutteringParticle = particles->AddComponent<engine::ParticleSystem>();
}

void BuildFooter(engine::GameObject* ui, CouplingCheckWindow* breeding, CatSelectWindow* list) {
  engine::GameObject* footer = Button(ui, "BabyFooter", {170, -280, 0}, list->gameObject(), "OpenCoupling");
  footer->SetActive(false);
  breeding->babyFooterObject = footer;
  breeding->restTimeLabelFooter = Label(footer, "RestTime", {0, -20, 0});
  breeding->babyIconSpriteFooter = Sprite(footer, "Baby", 40, 40, "ham_baby");
}

}  // namespace

void BuildCouplingWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  CatSelectWindow* list = cage->catSelectWindow.get();
  BuildPairDisplay(list, cage, camera);
  engine::GameObject* go = engine::GameObject::Create("CouplingCheckWindow", uiRoot);
  auto* breeding = go->AddComponent<CouplingCheckWindow>();
  breeding->catSelectWindow = list;
  list->couplingCheckWindow = breeding;
  MessageWindow* window = Window(uiRoot, "CouplingCheckWindowPopup");
  breeding->window = window;
  engine::GameObject* root = window->gameObject();
  breeding->titleLabel = Label(root, "Title", {0, 150, 0});
  engine::GameObject* pair = engine::GameObject::Create("CatObject", root);
  pair->transform().SetLocalPosition({0, 80, 0});
  breeding->catObject = pair;
  breeding->iconLeftSprite = HamsterPicture(pair, "Left", {-110, 0, 0}, cage, camera);
  breeding->catLeftNameLabel = Label(pair, "LeftName", {-110, -55, 0});
  breeding->iconRightSprite = HamsterPicture(pair, "Right", {110, 0, 0}, cage, camera);
  breeding->catRightNameLabel = Label(pair, "RightName", {110, -55, 0});
  engine::GameObject* heart = engine::GameObject::Create("Heart", pair);
  breeding->heartObject = heart;
  breeding->heartSprite = Sprite(heart, "Sprite", 40, 40, "ham_heart");
  auto* breath = heart->AddComponent<BreathMove>();
  breath->sclMoveRadius = {0.1f, 0.1f, 0};
  breath->sclMoveSpeed = {3, 3, 0};
  breeding->heartBreathMove = breath;
  BuildChoice(root, breeding, list);
  BuildWaiting(root, breeding, list);
  BuildBirth(root, breeding, cage, camera);
  engine::GameObject* filter = Sprite(root, "Fillter", 480, 800, "filter_black")->gameObject();
  filter->SetActive(false);
  breeding->fillterObject = filter;
  BuildFooter(uiRoot, breeding, list);
  if (engine::GameObject* naming = engine::GameObject::Find("UI Root/BabyCatNameInputWindow")) {
    breeding->babyCatNameInputWindow = naming->GetComponent<NameInputWindow>();
  }
  if (cage->menuWindow)
    Button(cage->menuWindow->gameObject(), "Coupling", {0, -140, 0}, list->gameObject(), "OpenCoupling");
}

}  // namespace cagescene
