// The skill hamster of the cage: its picture in the cage's corner, the list of love-full hamsters
// with their skills, and the window that unlocks a skill for coins.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CageSceneWidgets.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace cagescene {
namespace {

CatIcon* SkillIcon(engine::GameObject* parent, CatSkillUnlockWindow* unlock, CageManager* cage,
                   engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatSkillIconBase", parent);
  go->transform().SetLocalPosition({0, 150, 0});
  go->SetActive(false);
  auto* icon = go->AddComponent<CatIcon>();
  icon->skill = true;
  icon->catSkillUnlockWindow = unlock;
  Box(go, 400, 130);
  go->AddComponent<ui::Button>()->onClick.Add(go, "SelectCatSkill");
  icon->dragContents = go->AddComponent<ui::DragScrollView>();
  CatManager* picture = HamsterPicture(go, "Cat", {}, cage, camera);
  picture->transform().SetLocalPosition({-140, 0, 0});
  icon->catManager = picture;
  icon->iconSprite = picture->catSprite;
  icon->nameLabel = Label(go, "Name", {-140, -55, 0});
  icon->babySprite = Sprite(go, "Baby", 30, 30, "ham_baby");
  icon->loveSprite = Sprite(go, "Love", 30, 30, "ham_love");
  icon->skillNormalLabel = Label(go, "SkillNormal", {60, 30, 0});
  icon->skillScoreLabel = Label(go, "SkillScore", {60, -10, 0});
  engine::GameObject* rest = engine::GameObject::Create("SkillRestTime", go);
  rest->transform().SetLocalPosition({60, -45, 0});
  icon->skillRestTimeObject = rest;
  icon->skillRestTimeLabel = Label(rest, "Label");
  engine::GameObject* lock = engine::GameObject::Create("SkillLock", go);
  icon->skillLockObject = lock;
  icon->skillLockSprite = Sprite(lock, "Sprite", 40, 40, "ham_lock");
  icon->loveMeterSprite = Sprite(go, "LoveMeter", 120, 12, "ham_love_bar");
  icon->loveMeterSprite->transform().SetLocalPosition({60, -60, 0});
  icon->loveMaxLabel = Label(go, "LoveMax", {150, -60, 0});
  engine::GameObject* hint = Sprite(go, "Baloon", 80, 40, "ham_fukidasi")->gameObject();
  hint->transform().SetLocalPosition({160, 40, 0});
  icon->baloon = hint;
  return icon;
}

}  // namespace

void BuildSkillWindows(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatSkillSelectWindow", uiRoot);
  auto* select = go->AddComponent<CatSkillSelectWindow>();
  select->cageNo = cage->cageNo;
  engine::GameObject* group = engine::GameObject::Create("CatSkillObject", uiRoot);
  group->transform().SetLocalPosition({-190, 230, 0});
  select->catSkillObject = group;
  engine::GameObject* button = engine::GameObject::Create("CatSkillButton", group);
  Box(button, 100, 100);
  button->AddComponent<ui::Button>()->onClick.Add(go, "Open");
  select->catSkillButton = HamsterPicture(button, "Cat", {}, cage, camera);
  select->restTimeLabel = Label(group, "RestTime", {0, -60, 0});
  MessageWindow* list = Window(uiRoot, "CatSkillSelectWindowPopup");
  select->catSelectWindow = list;
  // More love-full hamsters than the window shows: the list is clipped to the window and a drag on
  // an entry or between entries scrolls it.
  list->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 600);
  list->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({190, 270, 0});
  engine::GameObject* panel = engine::GameObject::Create("CatSkillPanel", list->gameObject());
  auto* clip = panel->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, -30}, {440, 500}};
  auto* scroll = panel->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  engine::GameObject* dragArea = engine::GameObject::Create("CatSkillDragArea", list->gameObject());
  dragArea->transform().SetLocalPosition({0, -30, 0.5f});
  Box(dragArea, 440, 500);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;

  engine::GameObject* unlockObject = engine::GameObject::Create("CatSkillUnlockWindow", uiRoot);
  auto* unlock = unlockObject->AddComponent<CatSkillUnlockWindow>();
  MessageWindow* unlockPopup = Window(uiRoot, "CatSkillUnlockWindowPopup");
  unlock->unlockWindow = unlockPopup;
  engine::GameObject* shown = engine::GameObject::Create("UnlockCatIcon", unlockPopup->gameObject());
  shown->transform().SetLocalPosition({0, 100, 0});
  auto* shownIcon = shown->AddComponent<CatIcon>();
  shownIcon->catManager = HamsterPicture(shown, "Cat", {}, cage, camera);
  shownIcon->nameLabel = Label(shown, "Name", {0, -55, 0});
  shownIcon->babySprite = Sprite(shown, "Baby", 30, 30, "ham_baby");
  shownIcon->loveSprite = Sprite(shown, "Love", 30, 30, "ham_love");
  unlock->unlockCatIcon = shownIcon;
  unlock->coinValueLabel = Label(unlockPopup->gameObject(), "CoinValue", {0, -60, 0});
  Button(unlockPopup->gameObject(), "UnlockButton", {0, -120, 0}, unlockObject, "Unlock");
  engine::GameObject* hint = Sprite(group, "Baloon", 80, 40, "ham_fukidasi")->gameObject();
  hint->transform().SetLocalPosition({60, 50, 0});
  unlock->baloon = hint;
  select->catIconBase = SkillIcon(panel, unlock, cage, camera);
}

}  // namespace cagescene
