/*
 * Dresses a hamster and switches its motion animators. Enabling groups the DressUp children by
 * type, binds an animator child to each motion row that has one, then loads the worn item numbers
 * from the save into dressList. From there data flows one way: ChangeDressItemNo writes only a
 * number, and Update pushes the numbers to the parts every frame. Init must run before SetDress,
 * because CheckDress refuses every item while dressList is empty.
 */
#include "cage/HamsterAnimation.h"

#include "cage/CageManager.h"
#include "cage/FurnitureManager.h"
#include "cage/SwingManager.h"
#include "engine/GameObject.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "toolkit/basic/EnumMembers.h"

namespace {

using M = CatManager::MotionType;

// Init makes one row for each value below Max in both lists, so a type's number is also its index.
constexpr int32_t kDressTypes = static_cast<int32_t>(DressUp::Type::Max);

// An unset copy or a null source leaves the picture as it was.
void ShowName(const engine::Ref<ui::Sprite>& copy, const ui::Sprite* source) {
  if (copy && source != nullptr) copy->SetSpriteName(source->spriteName());
}

}  // namespace

// Built once, on the first call, and shared by all instances: the entries are member pointers and
// hold no object.
const engine::MessageTable& HamsterAnimation::Messages() const {
  static const engine::MessageTable table({{"Up", &HamsterAnimation::Up},
                                           {"Down", &HamsterAnimation::Down},
                                           {"ChangeVolumehead", &HamsterAnimation::ChangeVolumehead},
                                           {"ChangeVolumeclothes", &HamsterAnimation::ChangeVolumeclothes},
                                           {"ChangeVolumeface", &HamsterAnimation::ChangeVolumeface}},
                                          CatManager::Messages());
  return table;
}

int32_t HamsterAnimation::GetDressHamsterNoIndex(int32_t catNo) {
  for (size_t i = 0; i < DressHamsterNoList.size(); ++i) {
    if (DressHamsterNoList[i] == catNo) return static_cast<int32_t>(i);
  }
  return -1;
}

// The animators and test sliders are set up again at each enabling, but dressSet is not raised
// here, so the part groups are kept from the first time.
void HamsterAnimation::OnEnable() {
  CatManager::OnEnable();
  animatorSet = true;
  debugVolumeSet = true;
  Init();
  animationFlag = true;
  std::vector<Motion>& motions = CatMotion();
  // The size test covers a motion list too short to have a hurdle row.
  const auto hurdle = static_cast<size_t>(M::Hurdle);
  if (hurdle < motions.size()) motions[hurdle].motionTime = HurdleMotionTime;
  SetDress();
}

// Each block has its own flag and lowers it first, so a repeated call does nothing until a flag is
// raised again. The slider flag stays raised while debug is off, so the sliders can still be set
// up by a later call.
void HamsterAnimation::Init() {
  if (dressSet) {
    dressSet = false;
    dressUpListList.clear();
    dressList.clear();
    const std::vector<DressUp*> parts = gameObject()->GetComponentsInChildren<DressUp>(true);
    for (int32_t i = 0; i < kDressTypes; ++i) {
      const auto type = static_cast<DressUp::Type>(i);
      DressUpList group{DressUp::TypeName(type), {}};
      dressList.push_back({DressUp::TypeName(type), type, 0});
      for (DressUp* part : parts) {
        // Set runs before the type is read, and once more in each type pass, so it has to bear
        // repeated calls.
        part->Set();
        if (part->type == type) group.dressupList.emplace_back(part);
      }
      dressUpListList.push_back(std::move(group));
    }
  }
  if (animatorSet) {
    animatorSet = false;
    // Inactive children matter here: ChangeAnimator switches off the objects of the other motions,
    // and a later binding has to find them again.
    const std::vector<engine::Animator*> animators = gameObject()->GetComponentsInChildren<engine::Animator>(true);
    std::vector<Motion>& motions = CatMotion();
    for (size_t n = 0; n < motions.size(); ++n) {
      const std::string name = toolkit::EnumToString(static_cast<M>(n));
      for (engine::Animator* animator : animators) {
        // The child's object name must equal the motion's enum name exactly; the first match wins.
        if (animator->gameObject()->name() != name) continue;
        motions[n].animator = animator;
        break;
      }
      // The name is stored even when no animator was found, since ChangeAnimator compares names
      // and skips rows without an animator.
      motions[n].motionName = name;
    }
  }
  if (debug && debugVolumeSet) {
    debugVolumeSet = false;
    for (size_t i = 0; i < volumeList.size() && i < DressUp::TypeItemMax.size(); ++i) {
      if (!volumeList[i]) continue;
      // Items run from 0 (none) to the maximum inclusive, so a maximum of 4 needs 5 steps.
      volumeList[i]->SetNumberOfSteps(DressUp::TypeItemMax[i] + 1);
      volumeList[i]->SetValue(0);
    }
  }
}

// Kind 1 reads its items type by type, kinds from 2 up read a saved group. Any other kind, or a
// group too short for a type, gets item 0. Without save data the worn items stay as they are.
void HamsterAnimation::SetDress() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const std::vector<int32_t> group = catNo >= 2 ? save->GetDressHamsterDress(catNo) : std::vector<int32_t>{};
  for (int32_t i = 0; i < kDressTypes; ++i) {
    int32_t item = 0;
    if (catNo == 1) {
      item = save->GetUseDress(i);
    } else if (catNo >= 2 && static_cast<size_t>(i) < group.size()) {
      item = group[static_cast<size_t>(i)];
    }
    ChangeDressItemNo(static_cast<DressUp::Type>(i), item);
  }
}

// Both ends of the item range are valid: with a maximum of 3, items 0 to 3 pass and 4 is refused.
bool HamsterAnimation::CheckDress(DressUp::Type type, int32_t itemNo) const {
  const auto t = static_cast<int32_t>(type);
  return !dressList.empty() && t >= 0 && t < static_cast<int32_t>(dressList.size()) && itemNo >= 0 &&
         itemNo <= DressUp::GetTypeMaxNum(type);
}

bool HamsterAnimation::ChangeDressItemNo(DressUp::Type type, int32_t itemNo) {
  if (!CheckDress(type, itemNo)) return false;
  dressList[static_cast<size_t>(type)].itemNo = itemNo;
  return true;
}

void HamsterAnimation::ChangeDress(DressUp::Type type) {
  // A negative type becomes a huge unsigned number, so the same range test rejects it.
  const auto t = static_cast<size_t>(type);
  if (t >= dressUpListList.size() || t >= dressList.size()) return;
  for (auto& part : dressUpListList[t].dressupList) {
    if (part) part->ItemNo(dressList[t].itemNo);
  }
}

void HamsterAnimation::Update() {
  // Applied without checking for a change, so code that writes an item number need not notify the
  // parts.
  for (const Dress& row : dressList) ChangeDress(row.type);
  CatManager::Update();
  UpdateFurnitureCopies();
}

// The names are read afresh each frame, so a furniture change in the cage reaches the model's
// copies by itself. Without a cage manager, or with a flag off, the copies keep their last
// picture.
void HamsterAnimation::UpdateFurnitureCopies() {
  CageManager* cage = cageManager.get();
  if (cage == nullptr) return;
  if (hurdleFlag && cage->hurdle) {
    const ui::Sprite* picture = cage->hurdle->itemSprite.get();
    ShowName(hurdleSprite1, picture);
    ShowName(hurdleSprite2, picture);
  }
  if (swingFlag && cage->swing) {
    ShowName(swingSprite1, cage->swing->itemSprite.get());
    ShowName(swingSprite2, cage->swing->roof.get());
  }
}

// Activates the row whose name is wanted and deactivates the others. For TouchRun the table gives
// Run, so Run's object is shown. A motion with neither an animator nor a partner leaves every
// bound object off.
void HamsterAnimation::ChangeAnimator() {
  std::string wanted = toolkit::EnumToString(motionType);
  for (const auto& [motion, partner] : SpecialMoveActionList) {
    if (wanted == motion) {
      wanted = partner;
      break;
    }
  }
  for (Motion& row : CatMotion()) {
    if (row.animator) row.animator->gameObject()->SetActive(row.motionName == wanted);
  }
}

// Steps wrap around: with a maximum of 3, up from 3 gives 0 and down from 0 gives 3.
void HamsterAnimation::StepItem(const std::string& typeText, int32_t step) {
  if (!debug) return;
  const std::optional<int32_t> parsed = playerdata::ParseInt32(typeText);
  if (!parsed || *parsed < 0 || *parsed >= static_cast<int32_t>(dressList.size())) return;
  const auto type = static_cast<DressUp::Type>(*parsed);
  const int32_t max = DressUp::GetTypeMaxNum(type);
  int32_t item = dressList[static_cast<size_t>(*parsed)].itemNo + step;
  if (item > max) item = 0;
  if (item < 0) item = max;
  if (!ChangeDressItemNo(type, item)) return;
  const auto slider = static_cast<size_t>(*parsed);
  // The slider position is the inverse of ChangeVolume: with 5 steps, item 2 sits at 2 / 4 = 0.5.
  // A single step would divide by zero.
  if (slider < volumeList.size() && volumeList[slider] && volumeList[slider]->numberOfSteps() > 1) {
    volumeList[slider]->SetValue(static_cast<float>(item) / static_cast<float>(volumeList[slider]->numberOfSteps() - 1));
  }
}

void HamsterAnimation::Up(const std::string& type) { StepItem(type, 1); }
void HamsterAnimation::Down(const std::string& type) { StepItem(type, -1); }

void HamsterAnimation::ChangeVolume(DressUp::Type type) {
  if (!debug) return;
  const ui::ProgressBar* slider = ui::ProgressBar::current.get();
  if (slider == nullptr || slider->numberOfSteps() < 2) return;
  const float step = 1.0f / static_cast<float>(slider->numberOfSteps() - 1);
  // With 5 steps the step is 0.25, so 0.75 means item 3. The small addition keeps a quotient such
  // as 2.99999 from being cut down to 2.
  ChangeDressItemNo(type, static_cast<int32_t>(slider->value() / step + 1e-4f));
}
