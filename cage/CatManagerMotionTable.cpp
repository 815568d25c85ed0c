/*
 * Fills the motion table that drives a hamster when it is constructed. Each row gives a motion its
 * picture suffixes, timing, follow-up motion and per-frame step, and the motion's number is the
 * index into it. Most rows lead back to standing, the one row that asks for a random choice, so
 * the furniture activities are tried from there.
 */
#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/WheelManager.h"
#include "shops/BuyDiamondButton.h"

namespace {

using M = CatManager::MotionType;

// Filled by position in the table below, so member order matters: swapping the two times or the
// two bools would still compile.
struct Row {
  const char* name;
  float changeTime;
  float motionTime;
  bool random;
  bool loop;
  M next;
  std::vector<std::string> frames;
  CatManager::MoveStep step;
};

}  // namespace

CatManager::CatManager() { BuildMotionTable(); }

// The copy takes the table as it stands and does not rebuild it, so rows edited by
// SetTouchVelocity or SetTouchVelocityToy stay edited.
CatManager::CatManager(const CatManager& other) = default;

// Row n is motion n.
void CatManager::BuildMotionTable() {
  const MoveStep end = &CatManager::UpdateMotionTime;
  const MoveStep walk = &CatManager::UpdateWalkRun;
  // Times are in seconds: a two-frame row with 0.25 shows each picture for a quarter second. The
  // hurdle's 9999 leaves the end of the jump to UpdateHurdle, and the row with a null step is not
  // timed, so something else must end it.
  const std::vector<Row> rows = {
      {"なでなで", 0.25f, 1, false, true, M::None, {"_4", "_5"}, end},
      {"食べる", 0.25f, 2.5f, true, true, M::None, {"_8", "_9"}, &CatManager::UpdateEat},
      {"起きる", 0.5f, 0.5f, true, false, M::None, {"_13"}, end},
      {"お腹なでなで", 0.25f, 1, false, true, M::None, {"_4", "_5"}, end},
      {"水飲み", 0.25f, 2.5f, true, true, M::None, {"_25", "_26"}, &CatManager::UpdateDrinkWater},
      {"お散歩", 0.25f, 2, false, true, M::None, {"_22", "_23"}, end},
      {"怒る", 0.5f, 1, true, false, M::None, {"_19"}, end},
      {"タッチされた場所へ歩く", 0.5f, 1.5f, false, true, M::Stroke, {"_2", "_3"}, walk},
      {"タッチされた場所へ走る", 0.125f, 1.5f, false, true, M::Stroke, {"_6", "_7"}, walk},
      {"おもちゃを見てる", 0.5f, 2, false, true, M::SeeToy, {"_4", "_5"}, end},
      {"おもちゃを追いかける", 0.125f, 1.5f, false, true, M::Stroll, {"_6", "_7"}, walk},
      {"ハードルを飛び越える", 0.125f, 9999, false, true, M::None, {"_7", "_6"}, &CatManager::UpdateHurdle},
      {"満腹怒り", 0.5f, 1, true, false, M::FatNone, {"_20"}, end},
      {"満腹立ち", 1, 2, true, false, M::FatWalk, {"_14"}, end},
      {"満腹歩き", 0.2f, 2, true, true, M::FatNone, {"_15", "_16"}, walk},
      {"滑車回す", 0.05f, 4, true, true, M::None, {"_6", "_7"}, end},
      {"目がまわる", 1, 2, false, false, M::None, {"_18"}, end},
      {"家に戻る", 1, 9, false, false, M::None, {"_10"}, &CatManager::UpdateHouse},
      {"滑り台を滑る", 4, 4, false, false, M::None, {"_24"}, &CatManager::UpdateSlide},
      {"ブランコ", 1, 4.4f, false, false, M::None, {"_24"}, end},
      {"薬", 2, 2, false, false, M::Stroke, {"_18"}, end},
      {"掴まれとる", 1, 0, false, false, M::None, {"_21"}, nullptr},
      {"立ち姿", 1, 2, true, false, M::RandomType, {"_1"}, end},
      {"きょろきょろ", 1, 2, true, true, M::None, {"_2"}, &CatManager::UpdateLook},
      {"歩く", 0.5f, 1, true, true, M::None, {"_2", "_3"}, walk},
      {"走る", 0.125f, 1, true, true, M::None, {"_6", "_7"}, walk},
      {"眠る", 0.75f, 9, true, true, M::WakeUp, {"_11", "_12"}, end},
      {"かきかき", 0.2f, 2, true, true, M::None, {"_22", "_23"}, end},
  };
  // Clearing first keeps index and motion number equal if the table is built again.
  catMotion.clear();
  catMotion.reserve(rows.size());
  for (const Row& r : rows) {
    Motion m;
    m.motionName = r.name;
    m.changeTime = r.changeTime;
    m.motionTime = r.motionTime;
    m.motionTimeRandom = r.random;
    m.loop = r.loop;
    m.nextMotionType = r.next;
    m.spriteNameList = r.frames;
    m.MoveAction = r.step;
    catMotion.push_back(std::move(m));
  }
}
