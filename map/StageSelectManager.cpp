/*
 * Sets up the stage map on arrival and carries out the messages its buttons send. Start settles
 * the page group from WorldManager's world number or the star count, hides world buttons that lead
 * nowhere, loads the matching picture scene additively and picks the current stage on a first
 * visit. InitStageMap publishes this object to StageMapManager, and the map view hands back
 * targetStageIcon, which Update waits for before it opens a requested ready window. World buttons
 * here change only shared state; InitStageIcon reads it when Start next runs.
 */
#include "map/StageSelectManager.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "map/Heart.h"
#include "map/NoLifeWindow.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {
ENGINE_STATIC_RESET(&StageSelectManager::ResetStatics);

using Mode = WorldManager::Mode;

// Strips the touch colliders but leaves the button itself in place, so it stays on screen and a
// second tap can't step the world number again. A null button is skipped.
void RemoveColliders(const engine::Ref<engine::GameObject>& button) {
  if (!button) return;
  for (engine::Collider* collider : button->GetComponents<engine::Collider>()) engine::GameObject::Destroy(collider);
}
}  // namespace

// The statics outlive the scene object, so these values must stay equal to the initializers in the
// header.
void StageSelectManager::ResetStatics() {
  ReadyActive = false;
  ReadyWindowStartOpen = false;
  StageEventFlag = false;
  firstFlag = true;
  eventFirstFlag = true;
  difficultFirstFlag = true;
  ItemDefaultUseNo = BlockType::Total;
}

// Precomputes the targets for 0 to 30 stroke unlocks, so that index u holds StrokeTarget(u).
StageSelectManager::StageSelectManager() {
  for (int32_t u = 0; u < 31; ++u) unlockstrokeNum.push_back(StrokeTarget(u));
}

void StageSelectManager::Awake() {
  if (MainManager::instance) MainManager::instance->SetBGM(MainManager::BgmType::BgmMap);
  ReadyActive = false;
}

void StageSelectManager::Start() {
  StageModeManager::TryFlag = false;
  StageModeManager::CreateFlag = false;
  InitStageIcon();
  StartDragCamera();
  InitNextStageMotion();
  InitStageStarNum();
  if (!StageData::OldMapEventFlag()) StageData::SetEndlessEventFlag(false);
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
  const auto& placements = DiamondShop::TapjoyAndCARewardList;
  // The size test must come first: the entry at index 2 exists only when the list holds at least
  // three.
  if (tapJoyObject) tapJoyObject->SetActive(placements.size() > 2 && placements[2].show);
  if (rankingStarSprite) {
    if (WorldManager::worldMode == Mode::Event1) rankingStarSprite->SetColor({0, 1, 0, 1});
    if (WorldManager::worldMode == Mode::Difficult) rankingStarSprite->SetColor({1, 0, 1, 1});
  }
  if (WorldManager::worldMode == Mode::Difficult && DiamondShop::DifficultStageFree && heart) heart->Free();
  InitPlayLock();
}

void StageSelectManager::InitNextStageMotion() {
  if (StageMapManager::autoNextStageOpen && animeFilter && !animeFilter->activeSelf()) animeFilter->SetActive(true);
}

void StageSelectManager::InitStageStarNum() {
  if (stageStarNum) stageStarNum->SetText(std::to_string(WorldManager::getStageStarsNum()));
}

// Works out the page group: m stages to a group (400 without a usable row), c the star count with
// negatives raised to 0, t the stage total. Modes other than Normal and Difficult leave
// CurrentMode as it was.
void StageSelectManager::InitStageIcon() {
  if (WorldManager::worldMode == Mode::Normal) StageMapManager::CurrentMode = 0;
  if (WorldManager::worldMode == Mode::Difficult) StageMapManager::CurrentMode = 1;
  const StageMapManager::StageMap* row = StageMapManager::CurrentStageMap();
  const int32_t m = row && row->stageMax > 0 ? row->stageMax : 400;
  const int32_t c = std::max(WorldManager::GetStageStarsCount(), 0);
  const int32_t t = WorldManager::GetStageTotal();
  int32_t group = WorldManager::GetWorldNumber();
  // A negative world number means none is chosen yet, so the group follows progress: c = 450 with
  // m = 400 gives group 1.
  if (group < 0) {
    group = c / m;
    // With everything done and c on a group boundary, the division lands one past the last group:
    // c = t = 800 with m = 400 gives 2, brought back to 1.
    if (c >= t && c % m == 0) group -= 1;
  }
  if (group <= 0) {
    group = 0;
    toolkit::SetShown(prevWorldButton, false);
  }
  // Stored back because SetNextWorld and SetPrevWorld step from this number and check no range
  // themselves; hiding the buttons at both ends is what keeps it in bounds.
  WorldManager::SetWorldNumber(group);
  // The next group needs this one finished and must exist. (t - 1) / m is the last group's index:
  // with t = 800 and m = 400 it is 1, so group 0 keeps the button once c reaches 400 and group 1
  // hides it.
  if (c < m * (group + 1) || (t - 1) / m < group + 1) toolkit::SetShown(nextWorldButton, false);
  Debug::Log("ステージトータル" + std::to_string(t));
  Debug::Log("ワールドトータル" + std::to_string(t / m));
  Debug::Log("ワールドナンバー" + std::to_string(group));
  Debug::Log("スタートータル" + std::to_string(c));
  // Used only for the log: a partial last group counts its remainder, so t = 1000 with m = 400
  // gives 200 for group 2.
  const int32_t groupStages = (t / m > group || t % m == 0) ? m : t % m;
  Debug::Log("ワールドステージトータル" + std::to_string(groupStages));
  InitStageMap(group);
}

void StageSelectManager::InitStageMap(int32_t group) {
  // Set before the load so that the map scene can find this controller.
  StageMapManager::stageSelectManager = this;
  // A missing MainManager counts as catFlag being set, so the scene then follows the world mode
  // unless OldMapFlag is set.
  const bool hamsterHalf = !MainManager::instance || MainManager::instance->catFlag;
  std::string scene;
  if (!hamsterHalf || StageData::OldMapFlag) {
    scene = "StageMapOld";
  } else if (WorldManager::worldMode == Mode::Normal) {
    const StageMapManager::StageMap* row = StageMapManager::CurrentStageMap();
    const int32_t mapMax = row && row->mapMax > 0 ? row->mapMax : 1;
    // Groups cycle through the mapMax scenes: with mapMax = 3, group 4 gives 4 % 3 + 1 = 2,
    // "StageMap2".
    scene = "StageMap" + std::to_string(group % mapMax + 1);
  } else if (WorldManager::worldMode == Mode::Difficult) {
    scene = "StageMapDifficult1";
  }
  // The day and event modes have no picture scene of their own and end here, unless the old map
  // was chosen above.
  if (scene.empty()) return;
  if (!engine::SceneManager::IsRegistered(scene)) {
    Debug::LogWarning("StageSelectManager: the map scene \"" + scene + "\" is not registered");
    return;
  }
  engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}

// Each of the three modes has its own first-visit flag. While it is set, the current stage becomes
// the one after the star count; later visits keep the stage number already chosen. Other modes
// have no flag and change nothing.
void StageSelectManager::StartDragCamera() {
  bool* flag = nullptr;
  switch (WorldManager::worldMode) {
    case Mode::Normal: flag = &firstFlag; break;
    case Mode::Event1: flag = &eventFirstFlag; break;
    case Mode::Difficult: flag = &difficultFirstFlag; break;
    default: break;
  }
  if (flag == nullptr || !*flag) return;
  WorldManager::SetStageNumber(std::max(WorldManager::GetStageStarsCount(), 0) + 1);
  *flag = false;
}

void StageSelectManager::Update() {
  UpdatePlayLock();
  // The request stays pending until the map view has set the icon. It is then used up even if the
  // no-life window or an open ready window stops it, so it can't fire later by surprise.
  if (ReadyWindowStartOpen && targetStageIcon) {
    ReadyWindowStartOpen = false;
    const bool noLifeShown = noLifeWindow && noLifeWindow->Shown();
    if (!noLifeShown && !ReadyActive) OpenReadyWindow(targetStageIcon.get(), nullptr);
  }
  // Recomputed after the request above, which therefore tests the value left by the previous frame
  // or by a tap. A window under a hidden parent counts as closed.
  ReadyActive =
      std::any_of(readyWindowList.begin(), readyWindowList.end(),
                  [](const engine::Ref<engine::GameObject>& window) { return window && window->activeInHierarchy(); });
}

// ---------------------------------------------------------------- world buttons

void StageSelectManager::SwitchWorld(bool clearColliders) {
  // The filter goes up for every switch; the colliders go only for the next, previous and
  // difficult buttons.
  toolkit::SetShown(animeFilter, true);
  if (!clearColliders) return;
  RemoveColliders(nextWorldButton);
  RemoveColliders(prevWorldButton);
}

void StageSelectManager::SetNextWorld() {
  SwitchWorld(true);
  WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() + 1);
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::BookFlip);
}

void StageSelectManager::SetPrevWorld() {
  SwitchWorld(true);
  WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() - 1);
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::BookFlip);
}

void StageSelectManager::SetDifficultWorld() {
  SwitchWorld(true);
  // A toggle: Normal goes to Difficult, and any other mode, events included, goes back to Normal.
  WorldManager::worldMode = WorldManager::worldMode == Mode::Normal ? Mode::Difficult : Mode::Normal;
  firstFlag = true;
}

// Generates one method per day or event mode. Each re-arms firstFlag, the normal world's flag, so
// the next normal visit picks its current stage afresh.
#define HAMSTER_WORLD_BUTTON(method, mode) \
  void StageSelectManager::method() { \
    SwitchWorld(false); \
    WorldManager::worldMode = mode; \
    firstFlag = true; \
  }
HAMSTER_WORLD_BUTTON(SetSundayWorld, Mode::Saturday_Sunday)
HAMSTER_WORLD_BUTTON(SetMondayWorld, Mode::Monday)
HAMSTER_WORLD_BUTTON(SetTuesdayWorld, Mode::Tuesday)
HAMSTER_WORLD_BUTTON(SetWednesdayWorld, Mode::Wednesday)
HAMSTER_WORLD_BUTTON(SetThursdayWorld, Mode::Thursday)
HAMSTER_WORLD_BUTTON(SetFridayWorld, Mode::Friday)
HAMSTER_WORLD_BUTTON(SetEvent1World, Mode::Event1)
#undef HAMSTER_WORLD_BUTTON

void StageSelectManager::SetEventMap() { WorldManager::SetWorld(Mode::Event1); }

// This is WorldManager's SetPrevWorld, not the method of the same name here, which steps the page
// group.
void StageSelectManager::SetNormalMap() { WorldManager::SetPrevWorld(); }

void StageSelectManager::SetCameraTargetIcon(const std::string& index) {
  // std::stoi throws on text without a leading number or on one too large for int, and the stage
  // number then stays unchanged. Trailing text is ignored, so "12a" selects 12.
  try {
    WorldManager::SetStageNumber(std::stoi(index));
  } catch (const std::exception&) {
    Debug::LogWarning("StageSelectManager: \"" + index + "\" is not a stage number");
  }
}

void StageSelectManager::PlayEndlessEvent() {
  std::string label;
  if (StageEventFlag) {
    label = "StageSelect_EventMap";
    SetEventMap();
  } else {
    // The first flag set wins, in the order battle, guild, accumulation. Start clears the first
    // two, so they count only if set after it.
    label = StageModeManager::BattleFlag              ? "StageSelect_BattleEvent"
            : StageModeManager::GuildFlag             ? "StageSelect_GuildEvent"
            : StageModeManager::AccumulationEventFlag ? "StageSelect_TimeAttackEvent2"
                                                      : "StageSelect_TimeAttackEvent";
    // Set before the ready window opens, since the call passes neither an icon nor a user stage.
    StageData::SetEndlessEventFlag(true);
    OpenReadyWindow(nullptr, nullptr);
  }
  if (playAnalyticsButton) {
    playAnalyticsButton->label = label;
    Quill::Android::Analytics::AnalyticsManager::SendEvent(playAnalyticsButton->category, playAnalyticsButton->action,
                                                           playAnalyticsButton->label);
  }
}

void StageSelectManager::OpenLifePointBuyWindow() {
  if (lifePointBuyButton) lifePointBuyButton->OpenBuyWindow();
}

void StageSelectManager::ClosePlayerStage() {
  StageModeManager::TryFlag = false;
  StageModeManager::CreateFlag = false;
}

void StageSelectManager::SetScoreSuccess(const std::string& result) { Debug::Log("AAAAAAA5_" + result); }

// Maps message names to methods, with the base class's table passed in as well. Senders use the
// strings, so renaming a method must leave its string alone. The table is built once, on the first
// call.
const engine::MessageTable& StageSelectManager::Messages() const {
  static const engine::MessageTable table(
      {{"SetNextWorld", &StageSelectManager::SetNextWorld},
       {"SetPrevWorld", &StageSelectManager::SetPrevWorld},
       {"SetDifficultWorld", &StageSelectManager::SetDifficultWorld},
       {"SetSundayWorld", &StageSelectManager::SetSundayWorld},
       {"SetMondayWorld", &StageSelectManager::SetMondayWorld},
       {"SetTuesdayWorld", &StageSelectManager::SetTuesdayWorld},
       {"SetWednesdayWorld", &StageSelectManager::SetWednesdayWorld},
       {"SetThursdayWorld", &StageSelectManager::SetThursdayWorld},
       {"SetFridayWorld", &StageSelectManager::SetFridayWorld},
       {"SetEvent1World", &StageSelectManager::SetEvent1World},
       {"SetEventMap", &StageSelectManager::SetEventMap},
       {"SetNormalMap", &StageSelectManager::SetNormalMap},
       {"SetCameraTargetIcon", &StageSelectManager::SetCameraTargetIcon},
       {"PlayEndlessEvent", &StageSelectManager::PlayEndlessEvent},
       {"OpenLifePointBuyWindow", &StageSelectManager::OpenLifePointBuyWindow},
       {"ClosePlayerStage", &StageSelectManager::ClosePlayerStage},
       {"SetScoreSuccess", &StageSelectManager::SetScoreSuccess},
       {"InitLife", &StageSelectManager::InitLife},
       {"UseItem", &StageSelectManager::UseItem},
       {"Play", &StageSelectManager::Play},
       {"PlayStage", &StageSelectManager::PlayStage},
       {"SetNextStageReadyWindow", &StageSelectManager::SetNextStageReadyWindow},
       {"StageUnlockStarButton", &StageSelectManager::StageUnlockStarButton},
       {"StageUnlockStrokeButton", &StageSelectManager::StageUnlockStrokeButton},
       {"StageUnlockTimeButton", &StageSelectManager::StageUnlockTimeButton},
       {"StageUnlockDiamondButton", &StageSelectManager::StageUnlockDiamondButton},
       {"StageUnlockFacebookButton", &StageSelectManager::StageUnlockFacebookButton}},
      Component::Messages());
  return table;
}
