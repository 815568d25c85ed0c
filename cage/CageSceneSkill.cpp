// The skill hamster of the cage: its picture in the cage's corner, the list of love-full hamsters
// with their skills, and the window that unlocks a skill for coins.

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/HamsterPicturePrefab.h"
#include "shell/ScenePrefab.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace cage {
namespace {

// Builds one hidden entry of the skill list, which BuildSkillWindows stores as catIconBase.
// CatIcon::UpdateSkill later fills it and skips a label or object that is empty, so a field
// dropped here shows up as a missing part and not as a crash.
CatIcon* SkillIcon(engine::GameObject* parent, CatSkillUnlockWindow* unlock, CageManager* cage,
                   engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatSkillIconBase", parent);
  go->transform().SetLocalPosition({0, 150, 0});
  go->SetActive(false);
  auto* icon = go->AddComponent<CatIcon>();
  icon->skill = true;
  icon->catSkillUnlockWindow = unlock;
  shell::AddTouchBox(go, 400, 130, 1);
  // The click goes to the entry's own object, where the CatIcon added above answers it.
  // SelectCatSkill returns at once until the entry also has its item and catSkillSelectWindow,
  // which are not set here.
  go->AddComponent<ui::Button>()->onClick.Add(go, "SelectCatSkill");
  icon->dragContents = go->AddComponent<ui::DragScrollView>();
  CatManager* picture = HamsterPicture("Cat", go, {}, cage, camera);
  picture->transform().SetLocalPosition({-140, 0, 0});
  icon->catManager = picture;
  icon->iconSprite = picture->catSprite;
  icon->nameLabel = shell::MakeSizedLabel("Name", go, {-140, -55, 0}, 360, 40);
  icon->babySprite = shell::MakeSprite("Baby", go, {}, "ham_baby", 30, 30);
  icon->loveSprite = shell::MakeSprite("Love", go, {}, "ham_love", 30, 30);
  icon->skillNormalLabel = shell::MakeSizedLabel("SkillNormal", go, {60, 30, 0}, 360, 40);
  icon->skillScoreLabel = shell::MakeSizedLabel("SkillScore", go, {60, -10, 0}, 360, 40);
  engine::GameObject* rest = engine::GameObject::Create("SkillRestTime", go);
  rest->transform().SetLocalPosition({60, -45, 0});
  // UpdateSkill switches this object together with the label inside it, so nothing of the rest
  // time stays on screen once none is left.
  icon->skillRestTimeObject = rest;
  icon->skillRestTimeLabel = shell::MakeSizedLabel("Label", rest, {}, 360, 40);
  engine::GameObject* lock = engine::GameObject::Create("SkillLock", go);
  icon->skillLockObject = lock;
  // SelectCatSkill takes this sprite's active state as the lock itself: without the sprite the
  // entry counts as unlocked and a tap selects the hamster.
  icon->skillLockSprite = shell::MakeSprite("Sprite", lock, {}, "ham_lock", 40, 40);
  icon->loveMeterSprite = shell::MakeSprite("LoveMeter", go, {}, "ham_love_bar", 120, 12);
  icon->loveMeterSprite->transform().SetLocalPosition({60, -60, 0});
  icon->loveMaxLabel = shell::MakeSizedLabel("LoveMax", go, {150, -60, 0}, 360, 40);
  engine::GameObject* hint = shell::MakeSprite("Baloon", go, {}, "ham_fukidasi", 80, 40)->gameObject();
  hint->transform().SetLocalPosition({160, 40, 0});
  icon->baloon = hint;
  return icon;
}

}  // namespace

// The entry is built last because it needs the scroll panel as its parent and the unlock window to
// point at. cage must not be null. The window components sit on objects of their own, apart from
// the popups they hold, and taps reach them there by method name.
void BuildSkillWindows(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create("CatSkillSelectWindow", uiRoot);
  auto* select = go->AddComponent<CatSkillSelectWindow>();
  select->cageNo = cage->cageNo;
  engine::GameObject* group = engine::GameObject::Create("CatSkillObject", uiRoot);
  group->transform().SetLocalPosition({-190, 230, 0});
  select->catSkillObject = group;
  engine::GameObject* button = engine::GameObject::Create("CatSkillButton", group);
  shell::AddTouchBox(button, 100, 100, 1);
  button->AddComponent<ui::Button>()->onClick.Add(go, "Open");
  select->catSkillButton = HamsterPicture("Cat", button, {}, cage, camera);
  select->restTimeLabel = shell::MakeSizedLabel("RestTime", group, {0, -60, 0}, 360, 40);
  MessageWindow* list = shell::MakeBarePopup("CatSkillSelectWindowPopup", uiRoot, {}, "window_frame", 440, 360);
  select->catSelectWindow = list;
  // More love-full hamsters than the window shows: the list is clipped to the window and a drag on
  // an entry or between entries scrolls it.
  list->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 600);
  // The button follows the corner of the enlarged frame: with a centred frame of 460 by 600, x 190
  // is 40 inside the right edge at 230 and y 270 is 30 below the top edge at 300.
  list->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({190, 270, 0});
  engine::GameObject* panel = engine::GameObject::Create("CatSkillPanel", list->gameObject());
  auto* clip = panel->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  // Centre, then size: the list shows from x -220 to 220 and from y -280 to 220. The entry base at
  // y 150 with its 130 high touch box reaches from 85 to 215, so it fits just under the upper
  // edge. A taller entry or a higher start would be cut.
  clip->baseClipRegion = {{0, -30}, {440, 500}};
  auto* scroll = panel->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  engine::GameObject* dragArea = engine::GameObject::Create("CatSkillDragArea", list->gameObject());
  // Same centre and size as the clip region, so keep the two in step. The area hangs on the popup
  // and not on the panel, which keeps it in place while the entries scroll; its z sets it apart
  // from their touch boxes.
  dragArea->transform().SetLocalPosition({0, -30, 0.5f});
  shell::AddTouchBox(dragArea, 440, 500, 1);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;

  engine::GameObject* unlockObject = engine::GameObject::Create("CatSkillUnlockWindow", uiRoot);
  auto* unlock = unlockObject->AddComponent<CatSkillUnlockWindow>();
  MessageWindow* unlockPopup = shell::MakeBarePopup("CatSkillUnlockWindowPopup", uiRoot, {}, "window_frame", 440, 360);
  unlock->unlockWindow = unlockPopup;
  engine::GameObject* shown = engine::GameObject::Create("UnlockCatIcon", unlockPopup->gameObject());
  shown->transform().SetLocalPosition({0, 100, 0});
  // This icon gets no skill labels, lock or rest time; it only pictures the hamster about to be
  // unlocked.
  auto* shownIcon = shown->AddComponent<CatIcon>();
  shownIcon->catManager = HamsterPicture("Cat", shown, {}, cage, camera);
  shownIcon->nameLabel = shell::MakeSizedLabel("Name", shown, {0, -55, 0}, 360, 40);
  shownIcon->babySprite = shell::MakeSprite("Baby", shown, {}, "ham_baby", 30, 30);
  shownIcon->loveSprite = shell::MakeSprite("Love", shown, {}, "ham_love", 30, 30);
  unlock->unlockCatIcon = shownIcon;
  unlock->coinValueLabel = shell::MakeSizedLabel("CoinValue", unlockPopup->gameObject(), {0, -60, 0}, 360, 40);
  shell::MakeButton("UnlockButton", unlockPopup->gameObject(), {0, -120, 0}, "button_base", 120, 60, unlockObject,
                    "Unlock");
  engine::GameObject* hint = shell::MakeSprite("Baloon", group, {}, "ham_fukidasi", 80, 40)->gameObject();
  hint->transform().SetLocalPosition({60, 50, 0});
  unlock->baloon = hint;
  select->catIconBase = SkillIcon(panel, unlock, cage, camera);
}

}  // namespace cage
