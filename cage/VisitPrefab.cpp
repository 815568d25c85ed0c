#include "cage/VisitPrefab.h"

#include "cage/CageManager.h"
#include "cage/CageSceneWidgets.h"
#include "cage/CatManager.h"
#include "cage/VisitManager.h"
#include "cage/VisitUserButton.h"
#include "shell/Header.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace cagescene {
namespace {

using engine::GameObject;

// The meter sits under the header's top row; the name bar above the cage.
constexpr engine::Vector3 kMeterAt{0, -60, 0};  // under the name bar, shown with it
constexpr engine::Vector3 kNameBarAt{0, 330, 0};
constexpr float kRewardShownSeconds = 2.0f;

void BuildList(VisitManager& visit, GameObject* ui, CageManager* cage, engine::Camera* camera) {
  MessageWindow* window = Window(ui, "VisitWindow");
  visit.visitWindow = window;
  GameObject* frame = window->gameObject();
  // Up to ten cages, two a row: the entries lie in a clipped list below the title that a drag on
  // an entry or between entries scrolls.
  frame->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 640);
  frame->FindChild("CloseButton")->transform().SetLocalPosition({190, 290, 0});
  visit.visitWindowTitle = Label(frame, "Title", {0, 280, 0});
  visit.visitWindowNotes = Label(frame, "Notes", {0, 245, 0});
  GameObject* list = GameObject::Create("VisitUserPanel", frame);
  auto* clip = list->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, -50}, {440, 500}};
  auto* scroll = list->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  GameObject* dragArea = GameObject::Create("VisitUserDragArea", frame);
  dragArea->transform().SetLocalPosition({0, -50, 0.5f});
  Box(dragArea, 440, 500);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  GameObject* entry = GameObject::Create("VisitUserButton", list);
  entry->transform().SetLocalPosition({0, 110, 0});
  entry->SetActive(false);  // the template the list is copied from
  Box(entry, 200, 170);
  auto* button = entry->AddComponent<VisitUserButton>();
  entry->AddComponent<ui::Button>();  // the UI camera's tap reaches the entry's own handler
  entry->AddComponent<ui::DragScrollView>();
  button->visitManager = &visit;
  button->bed = Sprite(entry, "Bed", 90, 70);
  button->bed->transform().SetLocalPosition({30, -10, 0});
  button->cat = HamsterPicture(entry, "Cat", {-40, 0, 0}, cage, camera);
  button->userName = Label(entry, "UserName", {0, -70, 0});
  visit.visitUserButton = button;
  ui::Label* text = nullptr;
  visit.errorWindow = Window(ui, "VisitErrorWindow", &text);
  MessageWindow* explanation = Window(ui, "VisitExplanationWindow");
  visit.explanationWindow = explanation;
  visit.explanationTitle = Label(explanation->gameObject(), "Title", {0, 130, 0});
}

void BuildMeter(VisitManager& visit, GameObject* ui) {
  GameObject* group = GameObject::Create("FliendMeterAndHeart", ui);
  group->transform().SetLocalPosition(kMeterAt);
  visit.fliendMeterAndHeartObject = group;
  GameObject* meter = GameObject::Create("Meter", group);
  visit.meterObject = meter;
  Sprite(meter, "Frame", 160, 24, "friend_meter_frame");
  ui::Sprite* fill = Sprite(meter, "Fill", 156, 20, "friend_meter");
  fill->type = ui::SpriteType::Filled;
  fill->fillDirection = ui::FillDirection::Horizontal;
  fill->SetFillAmount(0);
  visit.meterSprite = fill;
  ui::Sprite* reward = Sprite(meter, "Reward", 40, 40, "icon_heart");
  reward->transform().SetLocalPosition({100, 0, 0});
  visit.getItemSprite = reward;
  GameObject* heartScale = GameObject::Create("HeartScale", group);
  heartScale->transform().SetLocalPosition({-100, 0, 0});
  visit.heartScaleObject = heartScale;
  visit.heartSprite = Sprite(heartScale, "Heart", 32, 32, "icon_heart");
  GameObject* particle = GameObject::Create("HeartParticle", group);
  particle->SetActive(false);
  visit.heartParticle = particle;
}

}  // namespace

VisitManager* BuildVisitWindows(GameObject* uiRoot, Header& header, CageManager* cage, engine::Camera* camera) {
  GameObject* holder = GameObject::Create("VisitManager", uiRoot);
  auto* visit = holder->AddComponent<VisitManager>();
  BuildList(*visit, uiRoot, cage, camera);
  GameObject* bar = GameObject::Create("FriendHeader", uiRoot);
  bar->transform().SetLocalPosition(kNameBarAt);
  BuildMeter(*visit, bar);
  Sprite(bar, "Frame", 300, 50, "friend_header");
  visit->friendHeader = bar;
  visit->friendName = Label(bar, "FriendName");
  ui::Label* rewardText = nullptr;
  MessageWindow* reward = Window(uiRoot, "VisitRewardWindow", &rewardText);
  reward->autoCloseTime = kRewardShownSeconds;
  reward->openFinishMethodList.emplace_back(holder, "OpenFinish", "");
  visit->getItemWindow = reward;
  visit->getItemName = rewardText;
  if (GameObject* button = header.visitButton.get()) {
    button->GetComponent<ui::Button>()->onClick.Add(holder, "OpenVisitWindow");
    visit->levelLockSprite = Sprite(button, "LevelLock", 24, 24, "icon_lock")->gameObject();
    visit->levelLockSprite->transform().SetLocalPosition({20, -20, 0});
    visit->finger = Sprite(button, "Finger", 40, 40, "finger")->gameObject();
    visit->finger->transform().SetLocalPosition({-50, 0, 0});
  }
  if (GameObject* button = header.visitReturnButton.get()) {
    button->GetComponent<ui::Button>()->onClick.Add(holder, "SetVisitReturnCage");
  }
  // The header's bar hides itself in a visited cage, so the name bar carries a return button too.
  Button(bar, "VisitReturnButton", {110, 0, 0}, holder, "SetVisitReturnCage");
  // The header shows its side buttons only while its help button is hidden, which the cage does
  // not do: the cage menu holds a visit button as well.
  if (cage != nullptr && cage->menuWindow) {
    Button(cage->menuWindow->gameObject(), "Visit", {-130, -270, 0}, holder, "OpenVisitWindow");
  }
  return visit;
}

}  // namespace cagescene
