/*
 * Builds the objects of a visit in code and hands them to one VisitManager, which later shows,
 * fills and animates them. The manager is created first, because the list entries point to it and
 * the buttons and the reward window call it by method name. The name bar comes before the meter,
 * which hangs below it and so appears and disappears with it. Visibility is mostly left to
 * VisitManager::Start, so its fields have to be filled before that runs.
 */
#include "cage/VisitPrefab.h"

#include "cage/CageManager.h"
#include "cage/HamsterPicturePrefab.h"
#include "shell/ScenePrefab.h"
#include "cage/CatManager.h"
#include "cage/VisitManager.h"
#include "cage/VisitUserButton.h"
#include "shell/Header.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace cage {
namespace {

using engine::GameObject;

// The meter sits under the header's top row; the name bar above the cage.
constexpr engine::Vector3 kMeterAt{0, -60, 0};  // under the name bar, shown with it
// The meter is a child of this bar, so its -60 counts from here: it ends up at 270 below the UI
// root.
constexpr engine::Vector3 kNameBarAt{0, 330, 0};
// Also sets the pace of VisitManager::OpenFinish, which reads the window's autoCloseTime as delay
// and duration of the meter's shrinking.
constexpr float kRewardShownSeconds = 2.0f;

void BuildList(VisitManager& visit, GameObject* ui, CageManager* cage, engine::Camera* camera) {
  MessageWindow* window = shell::MakeBarePopup("VisitWindow", ui, {}, "window_frame", 440, 360);
  visit.visitWindow = window;
  GameObject* frame = window->gameObject();
  // Up to ten cages, two a row: the entries lie in a clipped list below the title that a drag on
  // an entry or between entries scrolls.
  frame->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 640);
  // Measured from the middle of the 460 by 640 frame, this is 40 in from the right edge and 30
  // below the top.
  frame->FindChild("CloseButton")->transform().SetLocalPosition({190, 290, 0});
  visit.visitWindowTitle = shell::MakeSizedLabel("Title", frame, {0, 280, 0}, 360, 40);
  visit.visitWindowNotes = shell::MakeSizedLabel("Notes", frame, {0, 245, 0}, 360, 40);
  GameObject* list = GameObject::Create("VisitUserPanel", frame);
  auto* clip = list->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  // Centre and size: the visible part runs from y 200 down to -300, which leaves the title at 280
  // and the notes at 245 outside the scrolled area.
  clip->baseClipRegion = {{0, -50}, {440, 500}};
  auto* scroll = list->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  GameObject* dragArea = GameObject::Create("VisitUserDragArea", frame);
  // Covers the same area as the clip region, so a drag in the gaps between entries scrolls too. It
  // lies at z 0.5, off the plane of the entries.
  dragArea->transform().SetLocalPosition({0, -50, 0.5f});
  shell::AddTouchBox(dragArea, 440, 500, 1);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  GameObject* entry = GameObject::Create("VisitUserButton", list);
  // The first row's height, from which CreateVisitUserList counts down. A 170 high entry centred
  // on 110 reaches up to 195, just inside the clip's top at 200; columns 210 and rows 180 apart
  // leave gaps of 10 between the 200 by 170 touch boxes.
  entry->transform().SetLocalPosition({0, 110, 0});
  entry->SetActive(false);  // the template the list is copied from
  shell::AddTouchBox(entry, 200, 170, 1);
  auto* button = entry->AddComponent<VisitUserButton>();
  entry->AddComponent<ui::Button>();  // the UI camera's tap reaches the entry's own handler
  entry->AddComponent<ui::DragScrollView>();
  button->visitManager = &visit;
  button->bed = shell::MakeSprite("Bed", entry, {}, "", 90, 70);
  button->bed->transform().SetLocalPosition({30, -10, 0});
  button->cat = HamsterPicture("Cat", entry, {-40, 0, 0}, cage, camera);
  button->userName = shell::MakeSizedLabel("UserName", entry, {0, -70, 0}, 360, 40);
  // Without this template CreateVisitUserList still opens the window but adds no entries.
  visit.visitUserButton = button;
  visit.errorWindow = shell::MakeBarePopup("VisitErrorWindow", ui, {}, "window_frame", 440, 360);
  MessageWindow* explanation = shell::MakeBarePopup("VisitExplanationWindow", ui, {}, "window_frame", 440, 360);
  visit.explanationWindow = explanation;
  visit.explanationTitle = shell::MakeSizedLabel("Title", explanation->gameObject(), {0, 130, 0}, 360, 40);
}

void BuildMeter(VisitManager& visit, GameObject* ui) {
  // The heart and its particles hang on the group and not on the meter, so they are not scaled
  // when OpenFinish shrinks the meter. Start hides the whole group once the day's lives are won.
  GameObject* group = GameObject::Create("FliendMeterAndHeart", ui);
  group->transform().SetLocalPosition(kMeterAt);
  visit.fliendMeterAndHeartObject = group;
  GameObject* meter = GameObject::Create("Meter", group);
  visit.meterObject = meter;
  shell::MakeSprite("Frame", meter, {}, "friend_meter_frame", 160, 24);
  ui::Sprite* fill = shell::MakeSprite("Fill", meter, {}, "friend_meter", 156, 20);
  // SetFillAmount needs the filled type to show a part of the bar; the fill starts at 0 and
  // VisitManager::Update sets it from then on.
  fill->type = ui::SpriteType::Filled;
  fill->fillDirection = ui::FillDirection::Horizontal;
  fill->SetFillAmount(0);
  visit.meterSprite = fill;
  // Part of the meter, so it shrinks away with it. GiveLife reads its position and width as the
  // end of the heart's flight.
  ui::Sprite* reward = shell::MakeSprite("Reward", meter, {}, "icon_heart", 40, 40);
  reward->transform().SetLocalPosition({100, 0, 0});
  visit.getItemSprite = reward;
  // A parent of its own lets the scale tween run here while the move tween runs on the heart
  // inside it.
  GameObject* heartScale = GameObject::Create("HeartScale", group);
  heartScale->transform().SetLocalPosition({-100, 0, 0});
  visit.heartScaleObject = heartScale;
  visit.heartSprite = shell::MakeSprite("Heart", heartScale, {}, "icon_heart", 32, 32);
  GameObject* particle = GameObject::Create("HeartParticle", group);
  // Stays off until GiveLife shows it at the start of the flight.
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
  shell::MakeSprite("Frame", bar, {}, "friend_header", 300, 50);
  // Start shows the bar in visit mode only, and with it everything built below it: meter, name and
  // return button.
  visit->friendHeader = bar;
  visit->friendName = shell::MakeSizedLabel("FriendName", bar, {}, 360, 40);
  MessageWindow* reward = shell::MakeBarePopup("VisitRewardWindow", uiRoot, {}, "window_frame", 440, 360);
  ui::Label* rewardText = reward->textMesh.get();
  reward->autoCloseTime = kRewardShownSeconds;
  // Runs when the reward window has opened; the text must match the name in
  // VisitManager::Messages.
  reward->openFinishMethodList.emplace_back(holder, "OpenFinish", "");
  visit->getItemWindow = reward;
  // The popup's own text label doubles as the reward's name, which TweenEnd fills before it opens
  // the window.
  visit->getItemName = rewardText;
  if (GameObject* button = header.visitButton.get()) {
    button->GetComponent<ui::Button>()->onClick.Add(holder, "OpenVisitWindow");
    // The lock and the finger sit on the button and move with it; Start decides from the player's
    // level and the finger setting which of them shows.
    visit->levelLockSprite = shell::MakeSprite("LevelLock", button, {}, "icon_lock", 24, 24)->gameObject();
    visit->levelLockSprite->transform().SetLocalPosition({20, -20, 0});
    visit->finger = shell::MakeSprite("Finger", button, {}, "finger", 40, 40)->gameObject();
    visit->finger->transform().SetLocalPosition({-50, 0, 0});
  }
  if (GameObject* button = header.visitReturnButton.get()) {
    button->GetComponent<ui::Button>()->onClick.Add(holder, "SetVisitReturnCage");
  }
  // The header's bar hides itself in a visited cage, so the name bar carries a return button too.
  shell::MakeButton("VisitReturnButton", bar, {110, 0, 0}, "button_base", 120, 60, holder, "SetVisitReturnCage");
  // The header shows its side buttons only while its help button is hidden, which the cage does
  // not do: the cage menu holds a visit button as well.
  if (cage != nullptr && cage->menuWindow) {
    shell::MakeButton("Visit", cage->menuWindow->gameObject(), {-130, -270, 0}, "button_base", 120, 60, holder,
                      "OpenVisitWindow");
  }
  return visit;
}

}  // namespace cage
