// The previous app version's data moved into the record once per install: premium currency,
// name and training experience, the hamsters with kinds, sizes, names and cage places, and the
// furniture with positions. The record's oldHamsterLoadFlag makes it a one-time step.

#include <array>
#include <vector>

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

namespace {

using Category = ORMAccess::CategoryType;

constexpr int32_t kFirstOldId = 101;
constexpr int32_t kLastOldId = 142;
constexpr int32_t kDiamondCap = 999;
constexpr int32_t kBabyScale = 75;
// The kept copies of the commonest old hamster: one for up to six, all but five above that.
constexpr int32_t kCommonOldId = 101;
constexpr int32_t kCommonRemovedMax = 5;
constexpr int32_t kCommonKeptUpTo = 6;

// Current kinds by old id 101 to 142; -1 has no counterpart.
constexpr std::array<int32_t, kLastOldId - kFirstOldId + 1> kKinds = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  // 101-110
    1,  2,  4,  8,  -1,                      // 111-115
    11, 12, 13, 14, -1,                      // 116-120
    15, 16, 17, 18,                          // 121-124
    6,  10, 12, -1,                          // 125-128
    13, 7,  9,  11, 14, 15, 16, 17, 18,      // 129-137
    3,                                       // 138
    19, 20, 21, 22,                          // 139-142
};

}  // namespace

// Returns -1 both for ids outside the table and for those without a counterpart. Id 126 reads
// index 25 and becomes kind 10; 115 gives -1.
int32_t MainManager::ChangeOldHamsterId(int32_t id) {
  if (id < kFirstOldId || id > kLastOldId) return -1;
  return kKinds[static_cast<std::size_t>(id - kFirstOldId)];
}

// The gaps at 115 to 124 and at 128 are deliberate parts of the test: those ids are not children
// here.
bool MainManager::CheckOldHamsterChild(int32_t id) {
  return (id >= 111 && id <= 114) || (id >= 125 && id <= 127) || (id >= 129 && id <= 138);
}

// The child test comes first; an adult without a size of its own gets 0.
int32_t MainManager::OldHamsterScale(int32_t id) {
  if (CheckOldHamsterChild(id)) return kBabyScale;
  if (id == 103 || id == 110) return 115;
  if (id == 107) return 130;
  return 0;
}

int32_t MainManager::ChangeOldItemCategoryId(int32_t id) {
  if (id < 100 || id > 999) return -1;
  constexpr std::array<Category, 9> kCategories = {Category::Food,       Category::Wheel, Category::Bed,
                                                   Category::Ground,     Category::Fence, Category::Decoration,
                                                   Category::BackGround, Category::Bowl,  Category::Slide};
  // The hundreds digit picks the category: 350 gives index 2, Bed. The range check above keeps the
  // index within 0 to 8.
  return static_cast<int32_t>(kCategories[static_cast<std::size_t>(id / 100 - 1)]);
}

void MainManager::LoadOldHamsterStatus() {
  SaveData* saveData = SaveData::instance.get();
  if (saveData == nullptr) return;
  SaveData::Data& record = saveData->data;
  if (record.oldHamsterLoadFlag) return;

  if (saveData->oldUser) {
    const tbl_user& user = *saveData->oldUser;
    // The old amount replaces the current one and is held at 999.
    record.diamondPoint = user.user_current_cash >= 1000 ? kDiamondCap : user.user_current_cash;
    record.userName = user.user_name;
    if (user.user_current_level >= 1) {
      const auto& training = saveData->trainingList;
      // Old levels count from 1, so level 4 takes its experience from row 3; a level beyond the
      // list leaves the experience as it was.
      const std::size_t row = static_cast<std::size_t>(user.user_current_level - 1);
      if (training && row < training->size()) record.trainingExp = (*training)[row].exp;
    }
    record.cageStartFlag = true;
  }

  if (!saveData->oldHamsterList.empty()) {
    std::vector<tbl_user_hamster> ordered;
    // Adults go first, then babies, each in their old order. Copy numbers and cage places are
    // handed out in this order, so adults are served before babies.
    for (bool babies : {false, true}) {
      for (const tbl_user_hamster& hamster : saveData->oldHamsterList)
        if (CheckOldHamsterChild(hamster.hamster_id) == babies) ordered.push_back(hamster);
    }
    int32_t common = 0;
    for (const tbl_user_hamster& hamster : ordered) common += hamster.hamster_id == kCommonOldId ? 1 : 0;
    // With 1 copy nothing goes, with 4 three go, with 6 five go, and with 9 five go and four stay.
    int32_t toRemove = common < kCommonKeptUpTo ? std::max(common - 1, 0) : kCommonRemovedMax;
    // Walking from the back keeps the earliest copies, and an erase doesn't shift the entries
    // still to be visited.
    for (std::size_t i = ordered.size(); i-- > 0 && toRemove > 0;) {
      if (ordered[i].hamster_id != kCommonOldId) continue;
      ordered.erase(ordered.begin() + static_cast<std::ptrdiff_t>(i));
      --toRemove;
    }
    std::array<int32_t, CatKinds> copies{};
    int32_t placed = 0;
    for (const tbl_user_hamster& hamster : ordered) {
      const int32_t kind = ChangeOldHamsterId(hamster.hamster_id);
      // Hamsters without a current kind are dropped before they use up a number or a cage place.
      if (kind < 1) continue;
      const bool baby = CheckOldHamsterChild(hamster.hamster_id);
      int32_t& counter = copies[static_cast<std::size_t>(kind - 1)];
      // Copy 0 is left to an adult: a baby with no earlier copy of its kind starts at 1. After two
      // adults numbered 0 and 1, a baby gets 2.
      if (baby && counter == 0) counter = 1;
      const int32_t copy = counter++;
      int32_t useFlag = static_cast<int32_t>(ORMAccess::UseFlagType::Get);
      if (hamster.cage_id == 1) {
        // Places go out until the cage's capacity is used up; later hamsters from cage 1 are still
        // taken over, with the Get flag.
        if (placed < record.catCapacityCurrent) useFlag = static_cast<int32_t>(ORMAccess::UseFlagType::Cage1);
        ++placed;
      }
      LoadCatAsServer(hamster.hamster_name, 0, 0, copy, OldHamsterScale(hamster.hamster_id), 0, 0, 0, 0, kind, useFlag,
                      true);
    }
    // The loads come after the last hamster has been written, so they can take in the moved ones.
    saveData->LoadUserCat();
    saveData->LoadCouplingCat();
    saveData->LoadSkillCoolTimeCat();
    saveData->LoadFeelingTimeCat();
  }

  for (const tbl_user_item_old& item : saveData->oldItemList) {
    // Keeps the -1 of ChangeOldItemCategoryId from being cast to a category.
    if (item.item_id < 100 || item.item_id > 999) continue;
    const auto category = static_cast<Category>(ChangeOldItemCategoryId(item.item_id));
    // The point 450, 800 becomes the origin and distances are halved: 650, 700 turns into 100,
    // -50. The cast cuts fractions toward zero.
    const int32_t x = static_cast<int32_t>((item.position_x - 450) * 0.5);
    const int32_t y = static_cast<int32_t>((item.position_y - 800) * 0.5);
    const int32_t inUse = item.cage_id == 1 ? 1 : 0;
    // The last two digits are the item's number within its category, so 205 is number 5 of Wheel.
    LoadItemAsServer(item.item_id % 100, inUse, category, x, y, inUse);
  }

  // Set even if there was nothing to move, so later calls return at the top.
  record.oldHamsterLoadFlag = true;
  saveData->Save();
}
