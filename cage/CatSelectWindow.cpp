/*
 * Builds the icon list from the save rows in Start, then keeps its marks and layout up to date as
 * the window opens in normal or breeding mode. Sorting, check marks and new marks all walk
 * catIconList, so CreateIcons has to run before them. A tap reaches CatIcon::SelectCat, which
 * passes it to the cage manager, the breeding pair or a description. A mode switch closes the
 * window with a message queued by name, and Update then counts down a reserve before the other
 * mode opens. New marks come from comparing a stored flag string with the icons.
 */
#include "cage/CatSelectWindow.h"

#include <cmath>
#include <numbers>

#include "cage/CageManager.h"
#include "cage/CatSkillSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "cage/CatStatusWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/HamsterAnimation.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shell/Setting.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

ENGINE_STATIC_RESET([] { CatSelectWindow::ResetStatics(); });

constexpr int32_t kKinds = CatManager::CatMax;
// Values of a kind's entry in newFlagList: -1 not owned when last stored, 0 owned and seen, 1
// newly owned and not yet tapped. The -1 also serves as the useFlag of an icon whose row is merely
// waiting.
constexpr int32_t kNotOwned = -1;
constexpr int32_t kSeen = 0;
constexpr int32_t kNew = 1;

bool Breeding(int32_t useFlag) {
  return useFlag == static_cast<int32_t>(ORMAccess::UseFlagType::Coupling) ||
         useFlag == static_cast<int32_t>(ORMAccess::UseFlagType::CouplingEnd);
}

// Empty parts are kept, and there is at least one part in the result: "0_-1_0" gives three parts,
// while "" gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

void CatSelectWindow::ResetStatics() {
  CatSelectOpenFlag = false;
  newFlagList.clear();
}

// The strings pushed into closeFinishMethodList, such as "OpenNormalReserve", have to match the
// names here, so renaming a method means changing both places.
const engine::MessageTable& CatSelectWindow::Messages() const {
  static const engine::MessageTable table({{"Open", &CatSelectWindow::Open},
                                           {"TouchSortButton", &CatSelectWindow::TouchSortButton},
                                           {"CloseCouplingAndOpenNormal", &CatSelectWindow::CloseCouplingAndOpenNormal},
                                           {"OpenNormalReserve", &CatSelectWindow::OpenNormalReserve},
                                           {"OpenCouplingReserve", &CatSelectWindow::OpenCouplingReserve},
                                           {"OpenCoupling", &CatSelectWindow::OpenCoupling},
                                           {"CloseNormalAndOpenCoupling", &CatSelectWindow::CloseNormalAndOpenCoupling},
                                           {"OpenCouplingDes", &CatSelectWindow::OpenCouplingDes},
                                           {"StartCoupling", &CatSelectWindow::StartCoupling},
                                           {"FinishCoupling", &CatSelectWindow::FinishCoupling},
                                           {"BuySuccessCoupling", &CatSelectWindow::BuySuccessCoupling},
                                           {"SetDesLabel", &CatSelectWindow::SetDesLabel},
                                           {"ReloadScene", &CatSelectWindow::ReloadScene}},
                                          engine::Component::Messages());
  return table;
}

// ---- statics

bool CatSelectWindow::CheckNewHamster() {
  // Reads the in-memory list, so the answer is false until CheckNewSprite has filled it. The list
  // is static and outlives the window that filled it.
  for (int32_t flag : newFlagList) {
    if (flag == kNew) return true;
  }
  return false;
}

int32_t CatSelectWindow::SortType() { return engine::Prefs::GetInt(SortTypeKey, 0); }

void CatSelectWindow::SetSortType(int32_t value) { engine::Prefs::SetInt(SortTypeKey, value); }

// The stored value counts hint dismissals: the hint shows at 0, 1 and 2 and stops at 3.
bool CatSelectWindow::CatSelectDesFlag() { return engine::Prefs::GetInt(CatSelectDesKey, 0) < DesLimit; }

// ---- building

void CatSelectWindow::Start() {
  // Lets the first Update look at CatSelectOpenFlag, after the icons below have been created.
  catselectOpenInit = true;
  CreateIcons();
  SortIcon(SortType());
  CheckNewSprite();
}

void CatSelectWindow::CreateIcons() {
  // Kept before breeding mode narrows the clip region, so that Open can put the full region back.
  if (catDraggablePanel) defaultClipRange = catDraggablePanel->baseClipRegion;
  catIconList.clear();
  CatIcon* base = catIconBase.get();
  if (base == nullptr) return;
  startY = base->transform().localPosition().y;
  // One factor serves both axes, so the icon keeps its proportions: a sprite 200 wide gets a scale
  // of 0.5 to fill 100 units. A zero width is skipped to avoid dividing by it.
  if (base->iconSprite && base->iconSprite->width() > 0) {
    const float s = ScaleX / static_cast<float>(base->iconSprite->width());
    base->transform().SetLocalScale({s, s, 1});
  }
  base->gameObject()->SetActive(true);
  SaveData* save = SaveData::instance.get();
  std::vector<Tbl_User_Item> rows;
  if (save != nullptr && save->oRMAccess) {
    rows = save->oRMAccess->GetDataItemList(static_cast<int32_t>(ORMAccess::CategoryType::Cat));
  }
  // Going through the kinds in ascending order gives the default sort order. Each row gets its own
  // call, so two copies of a kind can become two icons. A kind counts as present as soon as it has
  // a row, even one that CheckAddCatIconList then leaves out.
  for (int32_t kind = 1; kind <= kKinds; ++kind) {
    bool any = false;
    for (const Tbl_User_Item& row : rows) {
      if (row.item_id != kind) continue;
      any = true;
      CheckAddCatIconList(row, kind, true);
    }
    if (!any) CheckAddCatIconList(std::nullopt, kind, false);
  }
  base->gameObject()->SetActive(false);
}

// Filters first, then clones the template and fills the clone. Sold rows are dropped. The dress-up
// scene keeps only copy number 0 of kinds that have a dressable model.
void CatSelectWindow::CheckAddCatIconList(const std::optional<Tbl_User_Item>& row, int32_t catNo, bool owned) {
  if (row && row->use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Sell)) return;
  if (CageManager::DressUpScene) {
    if (row && row->state03 != 0) return;
    if (HamsterAnimation::GetDressHamsterNoIndex(catNo) < 0) return;
  }
  SaveData* save = SaveData::instance.get();
  std::optional<Mst_Cat> master;
  if (save != nullptr) {
    for (const Mst_Cat& m : save->mst_catList) {
      if (m.id == catNo) {
        master = m;
        break;
      }
    }
  }
  // A kind the player lacks needs a master row to be listed, and stage_no -1 keeps it hidden. An
  // owned kind is listed even without a master row.
  if (!owned && (!master || master->stage_no == -1)) return;
  CatIcon& base = *catIconBase;
  engine::GameObject& source = *base.gameObject();
  engine::GameObject* copy =
      engine::GameObject::Instantiate(source, source.parent(), "CatIcon" + std::to_string(catNo));
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalRotation(source.transform().localRotation());
  // The icon's slot is the list size before it is added. Slot 4 with three columns is column 1,
  // row 1, so x is 1 * 130 - 130 = 0 and y is startY - 130.
  const auto n = static_cast<int32_t>(catIconList.size());
  copy->transform().SetLocalPosition({static_cast<float>(n % Row) * DistanceX + StartX,
                                      startY - static_cast<float>(n / Row) * DistanceY,
                                      source.transform().localPosition().z});
  CatIcon* icon = copy->GetComponent<CatIcon>();
  icon->catSelectWindow = this;
  icon->cageManager = cageManager;
  if (CatManager* cat = icon->catManager.get()) {
    cat->iconFlag = true;
    cat->catNo = catNo;
  }
  if (icon->nameLabel) icon->nameLabel->SetText("");
  if (owned && row) {
    if (CatManager* cat = icon->catManager.get()) {
      // state03 is the copy number that tells hamsters of one kind apart, and state04 is the size
      // in percent. A state04 of 70 gives Scale 0.7, which Baby() reads as a baby; 100 gives 1, a
      // grown one. Zero leaves the template's scale.
      cat->identityNo = row->state03;
      if (row->state04 > 0) cat->Scale = static_cast<float>(row->state04) / 100.0f;
    }
    copy->SetName(copy->name() + "_" + std::to_string(row->state03));
    // A waiting row gets -1, the same value as an icon without a row, so tests on useFlag treat it
    // as neither breeding nor in use.
    icon->useFlag = row->use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Waiting) ? kNotOwned : row->use_flag;
    if (icon->nameLabel) icon->nameLabel->SetText(row->name);
    toolkit::SetShown(icon->babySprite, row->state04 > 0 && row->state04 < 100);
    // Both counters have to reach the kind's own thresholds; without a master row the mark stays
    // off.
    toolkit::SetShown(icon->loveSprite,
                      master && row->state01 >= master->need_stroke && row->state02 >= master->need_eat);
    // Setting the item is what makes Locked() false, so the locked branch leaves it unset.
    icon->item = row;
  } else {
    if (CatManager* cat = icon->catManager.get()) {
      cat->identityNo = 0;
      cat->Scale = 1;
    }
    // Black turns the picture into a silhouette. CatIcon::Update recolours only unlocked icons, so
    // the tint lasts.
    if (icon->iconSprite) icon->iconSprite->SetColor({0, 0, 0, 1});
    toolkit::SetShown(icon->lockSprite, true);
  }
  icon->mstCat = master;
  copy->SetActive(true);
  catIconList.push_back(icon);
}

// Moves the icons on screen only. catIconList keeps its creation order, which is how sort type 0
// can restore the original layout later.
void CatSelectWindow::SortPositionIcon(const std::vector<CatIcon*>& order) {
  const float z = catIconBase ? catIconBase->transform().localPosition().z : 0.0f;
  for (size_t i = 0; i < order.size(); ++i) {
    const auto n = static_cast<int32_t>(i);
    order[i]->transform().SetLocalPosition(
        {static_cast<float>(n % Row) * DistanceX + StartX, startY - static_cast<float>(n / Row) * DistanceY, z});
  }
}

// Type 0 is creation order; type 1 puts grown hamsters first, then babies, then locked kinds, with
// creation order kept inside each group. An unknown stored type leaves the icons where they are.
void CatSelectWindow::SortIcon(int32_t type) {
  std::vector<CatIcon*> order;
  if (type == 0) {
    for (auto& icon : catIconList) {
      if (icon) order.push_back(icon.get());
    }
  } else if (type == 1) {
    std::vector<CatIcon*> grown, babies, locked;
    for (auto& ref : catIconList) {
      CatIcon* icon = ref.get();
      if (icon == nullptr) continue;
      if (icon->Locked()) {
        locked.push_back(icon);
      } else if (icon->Baby()) {
        babies.push_back(icon);
      } else {
        toolkit::SetShown(icon->lockSprite, false);
        toolkit::SetShown(icon->babySprite, false);
        grown.push_back(icon);
      }
    }
    order = grown;
    order.insert(order.end(), babies.begin(), babies.end());
    order.insert(order.end(), locked.begin(), locked.end());
  } else {
    return;
  }
  SortPositionIcon(order);
}

void CatSelectWindow::TouchSortButton() {
  // Cycles 0, 1, 0 and stores the choice, which Start applies again the next time the list is
  // built.
  int32_t type = SortType() + 1;
  if (type > 1) type = 0;
  SetSortType(type);
  SortIcon(type);
}

// ---- new-hamster flags

std::string CatSelectWindow::GetNewFlagString() {
  // With no live save data nothing is written, so a flag string can't be built and stored from an
  // empty list. The caller then sees no flags and marks nothing as new.
  if (SaveData::LiveData() == nullptr) return "";
  // On the first read, kinds already owned are stored as seen, so an existing collection isn't
  // announced as new. With kinds 1 and 3 grown and 2 locked, the string begins "0_-1_0". Part i
  // belongs to kind i + 1.
  if (!engine::Prefs::HasKey(SaveNewHamsterKey)) {
    std::string text;
    for (int32_t kind = 1; kind <= kKinds; ++kind) {
      std::string flag = "-1";
      for (auto& icon : catIconList) {
        // Babies are passed over, so a kind owned only as a baby is stored as -1 and can still
        // become new once a grown copy is there.
        if (!icon || !icon->catManager || icon->catManager->catNo != kind || icon->Baby()) continue;
        flag = icon->Locked() ? "-1" : "0";
        break;
      }
      text += (kind > 1 ? "_" : "") + flag;
    }
    engine::Prefs::SetString(SaveNewHamsterKey, text);
  }
  return engine::Prefs::GetString(SaveNewHamsterKey, "");
}

void CatSelectWindow::CheckNewSprite() {
  // Rebuilt from storage on each call. A kind found new is set to 1 only in memory while its
  // stored part stays -1, so the mark comes back on later openings until the icon is tapped.
  newFlagList.clear();
  const std::string text = GetNewFlagString();
  if (!text.empty()) {
    for (const std::string& part : Split(text, '_')) {
      int32_t value = kSeen;
      try {
        // std::stoi throws on text that is no number or is out of range. Falling back to seen
        // keeps the list the same length, so later kinds keep their index.
        value = std::stoi(part);
      } catch (const std::exception&) {
        Debug::LogWarning("CatSelectWindow: a stored new-hamster flag does not read; it counts as seen");
      }
      newFlagList.push_back(value);
    }
  }
  for (auto& ref : catIconList) {
    CatIcon* icon = ref.get();
    if (icon == nullptr || !icon->catManager) continue;
    if (icon->Baby()) {
      toolkit::SetShown(icon->newSprite, false);
      continue;
    }
    const int32_t index = icon->catManager->catNo - 1;
    // A stored list shorter than the kinds leaves the missing kinds "not new".
    const bool known = index >= 0 && index < static_cast<int32_t>(newFlagList.size());
    // A stored -1 on a grown, unlocked icon means the kind was gained since the flag was stored.
    // Setting the entry to 1 right away means a second grown copy of the kind no longer matches,
    // so one icon per kind carries the mark.
    if (known && newFlagList[static_cast<size_t>(index)] == kNotOwned && !icon->Locked()) {
      toolkit::SetShown(icon->newSprite, true);
      newFlagList[static_cast<size_t>(index)] = kNew;
    } else {
      toolkit::SetShown(icon->newSprite, false);
    }
  }
}

void CatSelectWindow::SetNewFlag(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(newFlagList.size())) return;
  // Only a new kind moves to seen, so tapping the same icon again writes nothing to the
  // preferences.
  if (newFlagList[static_cast<size_t>(index)] != kNew) return;
  newFlagList[static_cast<size_t>(index)] = kSeen;
  SaveNewFlag(index);
}

// Changes one part and leaves the others as stored, so kinds that are new but untapped keep their
// -1. For example, index 1 of "0_-1_-1" gives "0_0_-1".
void CatSelectWindow::SaveNewFlag(int32_t index) {
  std::vector<std::string> parts = Split(GetNewFlagString(), '_');
  if (index < 0 || index >= static_cast<int32_t>(parts.size())) return;
  parts[static_cast<size_t>(index)] = std::to_string(newFlagList[static_cast<size_t>(index)]);
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? "_" : "") + parts[i];
  engine::Prefs::SetString(SaveNewHamsterKey, text);
}

// ---- opening

void CatSelectWindow::Open() {
  if (catSelectWindow) {
    // The queue is rebuilt at each opening, so messages left from an earlier mode switch don't run
    // when this window closes.
    catSelectWindow->closeFinishMethodList.clear();
    if (cageManager) catSelectWindow->closeFinishMethodList.push_back({cageManager->gameObject(), "CheckCatDisp", ""});
  }
  const bool normalButtons = CageManager::CatTutorialFlag() && !CageManager::DressUpScene;
  if (babyButton) babyButton->SetActive(normalButtons);
  if (babyBackButton) babyBackButton->SetActive(false);
  // Undoes the narrowing done by OpenCoupling. The filter is moved and stretched relative to its
  // current values, up 75 and taller by 150, so normalOpen makes sure this happens once per
  // narrowing.
  if (!normalOpen && catDraggablePanel) {
    catDraggablePanel->baseClipRegion = defaultClipRange;
    catDraggablePanel->clipOffset = {0, 0};
    catDraggablePanel->transform().SetLocalPosition({0, 0, 0});
    if (dragFillter) {
      engine::Vector3 p = dragFillter->transform().localPosition();
      p.y += specialDistance / 2;
      dragFillter->transform().SetLocalPosition(p);
      engine::Vector3 s = dragFillter->transform().localScale();
      s.y += specialDistance;
      dragFillter->transform().SetLocalScale(s);
    }
    normalOpen = true;
  }
  // Has to come before SetCheckMark: it hides the hearts of the selected pair, and SetCheckMark
  // then shows hearts again on icons that are really breeding.
  SetCouplingFlag(false);
  if (titleLabel) titleLabel->SetText(LocalizedText("315"));
  if (desLabel) {
    const bool hint = CatSelectDesFlag() && !CageManager::DressUpScene;
    desLabel->gameObject()->SetActive(hint);
    if (hint) desLabel->SetText(LocalizedText("316"));
  }
  SetCheckMark();
  CheckNewSprite();
  if (catSelectWindow) catSelectWindow->Open();
  if (sortButton) sortButton->SetActive(normalButtons);
}

void CatSelectWindow::CloseCouplingAndOpenNormal() {
  if (!catSelectWindow) return;
  // Queued before Close so that the reserve is set once the window has closed.
  // CloseNormalAndOpenCoupling makes the opposite switch in the same way.
  catSelectWindow->closeFinishMethodList.push_back({gameObject(), "OpenNormalReserve", ""});
  catSelectWindow->Close();
}

// Stands in for the window's own filter while that one is inactive, so a filter stays up between
// closing one mode and opening the other.
void CatSelectWindow::SetNewFilterBuff() {
  if (!newFilterBuff) return;
  const bool ownFilter = catSelectWindow && catSelectWindow->fillter && catSelectWindow->fillter->activeInHierarchy();
  newFilterBuff->SetActive(!ownFilter);
}

void CatSelectWindow::OpenNormalReserve() {
  // Update counts this down, so Open runs on the second Update after this call rather than inside
  // the closing window's callback.
  openNormalReserve = 2;
  SetNewFilterBuff();
}

void CatSelectWindow::OpenCouplingReserve() {
  openCouplingReserve = 2;
  SetNewFilterBuff();
}

// The pair of kind and copy number identifies an icon. A locked icon has copy number 0, so it can
// be returned too. Null means the list has no such icon.
CatIcon* CatSelectWindow::GetCatIcon(int32_t catNo, int32_t identityNo) {
  for (auto& icon : catIconList) {
    if (icon && icon->catManager && icon->catManager->catNo == catNo && icon->catManager->identityNo == identityNo) {
      return icon.get();
    }
  }
  return nullptr;
}

void CatSelectWindow::SetDesLabel() {
  const int32_t value = engine::Prefs::GetInt(CatSelectDesKey, 0);
  // The counter stops at 3, and the call that reaches 3 also hides the label at once.
  if (value <= 2) engine::Prefs::SetInt(CatSelectDesKey, value + 1);
  if (!CatSelectDesFlag() && desLabel) desLabel->gameObject()->SetActive(false);
}

void CatSelectWindow::SetCheckMark() {
  CageManager* cage = cageManager.get();
  if (cage == nullptr) return;
  // In the dress-up scene a check mirrors whether the model is active. Looking up copy 0 is
  // enough, because the list there leaves out owned rows with another copy number.
  if (CageManager::DressUpScene) {
    for (auto& model : cage->hamsterAnimationList) {
      if (!model) continue;
      if (CatIcon* icon = GetCatIcon(model->catNo, 0)) {
        toolkit::SetShown(icon->checkSprite, model->gameObject()->activeSelf());
        if (icon->nameLabel) icon->nameLabel->SetText("");
      }
    }
    return;
  }
  for (auto& place : cage->catList) {
    if (!place || !place->gameObject()->activeSelf()) continue;
    if (CatIcon* icon = GetCatIcon(place->catNo, place->identityNo)) toolkit::SetShown(icon->checkSprite, true);
  }
  for (auto& icon : catIconList) {
    if (!icon) continue;
    // Runs after the loop over the cage places, so a breeding hamster ends up with a heart and not
    // a check, even if it also stands in the cage.
    if (Breeding(icon->useFlag)) {
      toolkit::SetShown(icon->checkSprite, false);
      toolkit::SetShown(icon->heartSprite, true);
    }
    if (icon->nameLabel) icon->nameLabel->gameObject()->SetActive(Setting::SettingNameDispFlag());
  }
}

void CatSelectWindow::ReloadScene() {
  // The flag is static, so it survives the scene load, and the new window's first Update opens the
  // list again.
  CatSelectOpenFlag = true;
  SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
}

// ---- per frame

void CatSelectWindow::FillMenuLabels() {
  const auto fill = [](const engine::Ref<ui::Label>& label, const std::string& key) {
    if (label) label->SetText(LocalizedText(key));
  };
  fill(menuCouplingTitle, "95");
  fill(menuCouplingDes, "96");
  if (menuCouplingUpperLimit) {
    SaveData* save = SaveData::instance.get();
    if (save != nullptr) {
      menuCouplingUpperLimit->SetText(std::to_string(save->GetBabyCatNum()) + "/" +
                                      std::to_string(save->data.babyCatCapacityCurrent));
    }
  }
  fill(menuAchieveTitle, "91");
  fill(menuAchieveDes, "92");
  fill(menuCatSelectTitle, "93");
  fill(menuCatSelectDes, "94");
  fill(menuCatMaxUpTitle, "97");
  fill(menuCatMaxUpDes, "98");
  fill(menuHelpTitle, "99");
  fill(menuHelpDes, "100");
}

void CatSelectWindow::Update() {
  // Runs once per window. If the tutorial flag is still false, CatSelectOpenFlag stays set and the
  // list isn't opened.
  if (catselectOpenInit) {
    catselectOpenInit = false;
    if (CatSelectOpenFlag && CageManager::CatTutorialFlag()) {
      CatSelectOpenFlag = false;
      Open();
    }
  }
  heartTimer += engine::Time::deltaTime();
  // One sine wave per heartTime. With 4 seconds and amplitude 0.1 the pulse is +0.1 at one second
  // and -0.1 at three; CatIcon::Update adds it to the heart's resting scale.
  const float pulse = std::sin(heartTimer / heartTime * 2 * std::numbers::pi_v<float>) * sclAmplitude;
  heartScale = {pulse, pulse, pulse};
  // Subtracting the period, instead of setting zero, keeps the overshoot, so the pulse doesn't
  // jump.
  if (heartTimer >= heartTime) heartTimer -= heartTime;
  // Read before the countdown below, so the frame in which a mode opens still chooses the filter
  // by the window's state.
  const bool reserveRunning = openCouplingReserve > 0 || openNormalReserve > 0;
  // The first test stops the decrement at zero, so OpenCoupling runs once per reserve.
  if (openCouplingReserve > 0 && --openCouplingReserve == 0) OpenCoupling();
  if (openNormalReserve > 0 && --openNormalReserve == 0) Open();
  if (reserveRunning) {
    SetNewFilterBuff();
  } else if (newFilterBuff) {
    newFilterBuff->SetActive(false);
  }
  if (cageManager && cageManager->menuWindow && cageManager->menuWindow->GetWindowActiveInHierarchy()) FillMenuLabels();
  UpdateCoupling();
  if (catBuyButtonObject && catBuyButtonObject->activeInHierarchy() && diamondValueLavel && diamondButton) {
    diamondValueLavel->SetText("x" + std::to_string(BuyDiamondButton::GetPrice(diamondButton->itemType)));
  }
}

// ---- icons

const engine::MessageTable& CatIcon::Messages() const {
  static const engine::MessageTable table({{"SelectCat", &CatIcon::SelectCat},
                                           {"SetNewSprite", &CatIcon::SetNewSprite},
                                           {"OnPress", &CatIcon::OnPress},
                                           {"SelectCatSkill", &CatIcon::SelectCatSkill}},
                                          engine::Component::Messages());
  return table;
}

bool CatIcon::Baby() const { return catManager && catManager->Scale < 1; }

void CatIcon::Start() {
  // The resting scale is saved so that each frame's pulse is added to it and doesn't pile up.
  if (heartSprite) defaultHeartScale = heartSprite->transform().localScale();
}

namespace {

bool StatusOpen(const CageManager* cage) {
  return cage != nullptr && cage->catStatusWindow && cage->catStatusWindow->IsOpen();
}

}  // namespace

void CatIcon::OnPress(bool down) {
  pressed = down;
  // Cleared on both press and release, so time from one hold doesn't carry into the next.
  if (catManager) catManager->count = 0;
}

void CatIcon::SelectCat() {
  CageManager* cage = cageManager.get();
  CatManager* cat = catManager.get();
  if (cat == nullptr || StatusOpen(cage)) return;
  if (!Locked()) {
    // Returns before SetNewSprite, so taps in the dress-up scene leave the new marks alone.
    if (CageManager::DressUpScene) {
      if (cage != nullptr) cage->ChangeHamsterAnimation(cat->catNo);
      return;
    }
    if (catSelectWindow && catSelectWindow->couplingFlag) {
      ChooseForCoupling();
    } else if (Breeding(useFlag)) {
      if (cage != nullptr) cage->DispCatOpenDescription(LocalizedText("311"), false, 0);
    } else if (cage != nullptr && cage->ChangeCatAtlas(cat->catNo, cat->identityNo, cat->Scale)) {
      // Flagged only when ChangeCatAtlas returns true.
      if (MainManager* main = MainManager::instance.get()) main->updateUserOuchiInfo = true;
    }
    SetNewSprite();
    return;
  }
  SaveData* save = SaveData::instance.get();
  const std::optional<Mst_Cat> master = save != nullptr ? save->SearchCat(cat->catNo) : std::nullopt;
  if (!master || cage == nullptr) return;
  const std::string description = LocalizedText(master->description);
  // A stage_no of -2 sends the tap on to the purchase offer below. Other locked kinds show their
  // description together with the stage number.
  if (master->stage_no != -2) {
    cage->DispCatOpenDescription(description, false, master->stage_no);
    return;
  }
  if (CatSelectWindow* window = catSelectWindow.get()) {
    window->catBuyProductId = "cat" + std::to_string(cat->catNo);
    std::string country = Global::country;
    // Lower case makes the comparison with "jp" independent of how the country is stored. The cast
    // is needed because std::tolower is undefined for negative char values.
    for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (window->valueLabel) window->valueLabel->SetText(country == "jp" ? "￥99" : "＄0.99");
  }
  cage->DispCatOpenDescription(LocalizedText("604", LocalizationCustom::LocalizeType::Button), true, 0);
}

void CatIcon::ChooseForCoupling() {
  // SelectCat has already checked that catSelectWindow is set.
  CatSelectWindow& window = *catSelectWindow;
  if (Baby()) return;
  // An active heart means the hamster is already chosen, so a second tap takes it out. With both
  // slots full, tapping a third hamster changes nothing in the pair.
  if (heartSprite && heartSprite->gameObject()->activeSelf()) {
    window.RemoveCouplingCatArray(this);
    return;
  }
  if (!window.couplingCatList[0] || !window.couplingCatList[1]) {
    toolkit::SetShown(heartSprite, true);
    window.AddCouplingCatArray(this);
  }
  if (window.couplingCatList[0] && window.couplingCatList[1] && window.desLabel) {
    window.desLabel->gameObject()->SetActive(true);
    window.desLabel->SetText(LocalizedText("310"));
  }
}

void CatIcon::SetNewSprite() {
  if (engine::SceneManager::GetActiveScene().name != "Cage" || !catSelectWindow || !newSprite || !catManager) return;
  // Only copy number 0 clears the mark, and with it the stored flag of the whole kind.
  if (catManager->identityNo != 0) return;
  toolkit::SetShown(newSprite, false);
  catSelectWindow->SetNewFlag(catManager->catNo - 1);
}

void CatIcon::Update() {
  // List dragging is off while the status window is open or no cage manager is set, except on
  // skill icons.
  if (dragContents) dragContents->SetEnabled((cageManager && !StatusOpen(cageManager.get())) || skill);
  if (catSkillSelectWindow) UpdateSkill();
  if (pressed && catManager && !Locked() && !StatusOpen(cageManager.get())) catManager->TouchEventStationary();
  if (heartSprite && heartSprite->gameObject()->activeSelf() && catSelectWindow) {
    heartSprite->transform().SetLocalScale(defaultHeartScale + catSelectWindow->heartScale);
  }
  if (iconSprite && !Locked()) {
    // Grey shows that ChooseForCoupling will refuse the baby. The colour is set every frame, so it
    // returns to white once breeding mode ends.
    const bool grey = Baby() && catSelectWindow && catSelectWindow->couplingFlag;
    iconSprite->SetColor(grey ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::white());
  }
}

CatSelectWindow::CatSelectWindow() = default;
CatSelectWindow::CatSelectWindow(const CatSelectWindow& other) = default;

CatIcon::CatIcon() = default;
CatIcon::CatIcon(const CatIcon& other) = default;
