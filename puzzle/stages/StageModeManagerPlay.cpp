// The stage controller's wake-up, start order and per-frame order; moves, goal icons and pause.

#include <string>

#include "engine/Time.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "services/share/StageShareButton.h"
#include "puzzle/stages/TimeGauge.h"
#include "services/ads/NewAdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

// Prepares one puzzle stage from its text record and runs it frame by frame while it is played.
// Start first turns the record's fields into move, score and time limits, which the star gauge and
// the continue message then read, and later charges a life. Update calls the per-frame steps in a
// fixed order, among them the time-out check and the goal display fed by the board's counters.
// Spent moves come back through RestTouchDecrement, which lowers the move count, starts the clock
// and flags the board when a limited stage has no moves left.
int32_t FieldNumber(int32_t stageNumber, StageData::DataOffset field) {
  // Stage numbers count from 1 but the records are indexed from 0, so stage 19 is read at index
  // 18.
  const std::string text = WorldManager::GetStageData(stageNumber - 1, static_cast<int32_t>(field));
  try {
    // An empty field is 0 without a warning. std::stoi reads the leading number and ignores what
    // follows it; text with no leading number, or one too large for an int, throws and ends in the
    // catch.
    return text.empty() ? 0 : std::stoi(text);
  } catch (...) {
    Debug::LogWarning("StageModeManager: stage " + std::to_string(stageNumber) + " field " +
                      std::to_string(static_cast<int32_t>(field)) + " is not a number; read as 0");
    // For the move and time fields 0 means no limit, so an unreadable value switches that limit
    // off instead of stopping Start halfway.
    return 0;
  }
}

}  // namespace

void StageModeManager::Awake() {
  InitAnalytics();
  // The stage record is looked up at the number minus one, so a number of 0 or less would point
  // before the first record. It is replaced here, before Start reads any field.
  if (WorldManager::GetStageNumber() <= 0) WorldManager::SetStageNumber(19);
  if (MainManager* manager = MainManager::instance.get()) manager->SetBGM(MainManager::BgmType::BgmGame);
}

// The first matching case names the screen: an endless event is reported as EventStage even when
// BattleFlag or GuildFlag is also set, and the stage's own name is sent when none of the three
// applies.
void StageModeManager::InitAnalytics() {
  std::string page;
  if (StageData::EndlessEventFlag()) page = "EventStage";
  else if (BattleFlag) page = "BattleStage";
  else if (GuildFlag) page = "GuildStage";
  else page = WorldManager::GetStageName();
  Quill::Android::Analytics::AnalyticsManager::SendScreenView(page);
}

// The order matters. InitRestTouch reads the limits that InitResult (through Message1) and
// InitStarGauge use, so it must precede both. stageNo is set before InitMstCat and InitCoin, which
// take it as their key.
void StageModeManager::Start() {
  GameManager::Init();
  InitRestTouch();
  InitBackButton();
  InitStageNumber();
  InitResult();
  InitHammer();
  InitSkillCat();
  InitShuffle();
  InitMission();
  InitStarGauge();
  InitAd();
  stageNo = WorldManager::GetStageNumber();
  InitMstCat(mst_cat, stageNo);
  InitSpecialCat();
  InitEventStage();
  toolkit::SetShown(talkEvent, false);
  if (engine::GameObject* window = missionWindow.get()) window->SendMessage("Open");
  if (!TryFlag && !CreateFlag) {
    if (engine::GameObject* lesson = tutorial.get()) lesson->SendMessage("Init");
  }
  InitDebug();
  InitSocial();

  // The life: a test play and the difficult world while it is free cost nothing; a free play
  // spends its flag. The change is saved at once, so quitting the stage never gives the life back.
  CurrentStageFreePlay = false;
  const bool freeWorld = WorldManager::worldMode == WorldManager::Mode::Difficult && DiamondShop::DifficultStageFree;
  if (!TryFlag && !freeWorld) {
    // CurrentStageFreePlay remembers for the rest of the stage that no life was paid.
    // ClearPlusChancePoint reads it later, so a clear of a free play does not hand back a life
    // that was never spent.
    if (SaveData::StageFreePlay) {
      SaveData::StageFreePlay = false;
      CurrentStageFreePlay = true;
    } else if (SaveData* save = SaveData::instance.get()) {
      --save->data.chancePoint;
      save->Save();
    }
  }
  InitCoin();
  InitBattle();
  // Rewarded videos may be offered from here on, and the stage-end interstitial is loaded now.
  if (MainManager* manager = MainManager::instance.get()) manager->videoActiveTrue = true;
  if (NewAdManager* ads = NewAdManager::Instance.get())
    adNetwork = ads->InterstitialLoad(NewAdManager::AdNetwork::Random, 1);
}

void StageModeManager::InitRestTouch() {
  const int32_t n = WorldManager::GetStageNumber();
  restTouchTotal = FieldNumber(n, StageData::DataOffset::TouchTotal);
  SetRestTouch(restTouchTotal);
  // The extra moves go into the remaining count while restTouchTotal keeps the record's value: a
  // total of 20 with 5 extra starts at 25, and 20 is still what the result record posts. A total
  // of 0 means unlimited moves, so extras are not added there.
  if (restTouchTotal > 0 && restTouchPlus > 0) SetRestTouch(restTouchTotal + restTouchPlus);
  restTouchInit = true;
  scoreStar1 = FieldNumber(n, StageData::DataOffset::ScoreTotal);
  scoreStar2 = FieldNumber(n, StageData::DataOffset::Star1);
  scoreStar3 = FieldNumber(n, StageData::DataOffset::Star2);
  // A time of 0 marks a stage without a clock: the gauge is hidden and timeInfLabel appears in its
  // place. maxTime is also what UpdateTimer and Message1 test to tell a timed stage, so it has to
  // be set before either runs.
  if (TimeGauge* gauge = timeGauge.get()) {
    gauge->speed = 1;
    gauge->maxTime = static_cast<float>(FieldNumber(n, StageData::DataOffset::TimeTotal));
    gauge->Init();
    gauge->stageModeManager = this;
    gauge->gameObject()->SetActive(gauge->maxTime > 0);
    toolkit::SetShown(timeInfLabel, !(gauge->maxTime > 0));
  }
  if (ui::Label* label = plusScoreLabel.get()) defaultScale = label->transform().localScale();
  if (ui::Label* label = bonusScoreLabel.get()) bonusDefaultScale = label->transform().localScale();
  if (ui::Sprite* banner = turnEndSprite.get()) {
    turnEndSpriteDefaultScale = banner->transform().localScale();
    banner->SetSpriteName(LocalizationCustom::Get("Sprite59", LocalizationCustom::LocalizeType::Normal));
  }
  if (ui::Sprite* banner = gameOverSprite.get()) {
    gameOverSpriteDefaultScale = banner->transform().localScale();
    banner->SetSpriteName(LocalizationCustom::Get("Sprite60", LocalizationCustom::LocalizeType::Normal));
  }
}

void StageModeManager::InitBackButton() {
  for (const auto& button : backButtons) {
    if (TouchMessage* b = button.get()) b->nextSceneName = "StageSelect000";
  }
}

// A test play is checked first and wins if both flags are set. A made stage without a producer
// name shows empty text, and an ordinary stage leaves stageNoLabel as it is.
void StageModeManager::InitStageNumber() {
  if (TryFlag) {
    toolkit::SetLabelText(stageNoLabel, "Test");
    toolkit::SetLabelText(stageNumberText, "Test");
  } else if (CreateFlag) {
    toolkit::SetLabelText(stageNoLabel, ProducerName.value_or(""));
    toolkit::SetLabelText(stageNumberText, ProducerName.value_or(""));
  } else {
    toolkit::SetLabelText(stageNumberText, std::to_string(WorldManager::GetStageNumber()));
  }
}

// Clones the template icon once for each board colour and fills colorIcons, colorRestLabels and
// colorRestTotals side by side. UpdateMission matches the three by index, so each pass must add
// one entry to all of them, even if the icon has no label.
void StageModeManager::InitMission() {
  BlockManager* board = blockManager.get();
  engine::GameObject* original = colorIconOriginal.get();
  if (board == nullptr || original == nullptr) return;
  const int32_t n = WorldManager::GetStageNumber();
  const auto& names = board->spriteNames();
  for (size_t i = 0; i < names.size(); ++i) {
    engine::GameObject* icon = engine::GameObject::Instantiate(*original, original->parent());
    icon->transform().SetLocalPosition(original->transform().localPosition());
    icon->transform().SetLocalScale(original->transform().localScale());
    if (engine::GameObject* picture = icon->FindChild("Sprite")) {
      if (auto* sprite = picture->GetComponent<ui::Sprite>()) sprite->SetSpriteName(names[i]);
    }
    engine::GameObject* labelObject = icon->FindChild("Label");
    colorIcons.emplace_back(icon);
    colorRestLabels.emplace_back(labelObject ? labelObject->GetComponent<ui::Label>() : nullptr);
    // The colour targets are consecutive fields, so the index is added to the first one: the third
    // colour (i = 2) reads ReleaseColor1 + 2.
    const int32_t field = static_cast<int32_t>(StageData::DataOffset::ReleaseColor1) + static_cast<int32_t>(i);
    // Colours the board does not use get a target of 0. Their remaining count is then 0 or less,
    // which keeps their icons closed in UpdateMission.
    colorRestTotals.push_back(static_cast<int32_t>(i) < board->blockColorTotal
                                  ? FieldNumber(n, static_cast<StageData::DataOffset>(field))
                                  : 0);
  }
}

void StageModeManager::InitAd() { adDispStage = DiamondShop::AdDispStage.Get(); }

void StageModeManager::InitEventStage() {
  if (!CheckEvent()) return;
  // The sum restarts from 0 and is handed to one check per furniture category.
  // GetFurnitureBonusPoint later multiplies it by the stage score, and furnitureFlag also makes
  // UpdateRecord play the bonus animation.
  furnitureBonus = 0;
  using C = ORMAccess::CategoryType;
  for (C category :
       {C::Bed, C::Bowl, C::Pool, C::Ground, C::Food, C::BackGround, C::Fence, C::Hurdle, C::Toy, C::Wheel, C::Swing}) {
    CheckFurnitureBonus(static_cast<int32_t>(category), furnitureBonus);
  }
  furnitureFlag = furnitureBonus > 0;
}

void StageModeManager::InitDebug() { toolkit::SetShown(debug, WorldManager::DebugUser); }

void StageModeManager::InitSocial() {
  if (engine::GameObject* share = stageShareButton.get()) {
    share->SetActive(false);
    const std::string lead = WorldManager::worldMode == WorldManager::Mode::Difficult ? "412" : "411";
    const std::string body = LocalizationCustom::Get(lead, LocalizationCustom::LocalizeType::Normal) +
                             std::to_string(WorldManager::GetStageNumber()) +
                             LocalizationCustom::Get("413", LocalizationCustom::LocalizeType::Normal);
    // The button is hidden now: its text goes to it directly, as a message to a hidden object is dropped.
    if (auto* button = share->GetComponent<StageShareButton>()) {
      button->SetBodyText(body);
      button->stageNo = WorldManager::GetStageNumber();
      button->normalStage = WorldManager::worldMode == WorldManager::Mode::Normal;
    }
  }
}

// Takes the stage's coin state at the start, keyed by stageNo. UpdateRecord needs it after the
// clear, together with the stars won, to work out how many coins to pay.
void StageModeManager::InitCoin() {
  if (SaveData* save = SaveData::instance.get()) stageCoin = save->GetStageCoin(stageNo);
  toolkit::SetShown(getCoinObject, false);
}

// UpdateTimer comes before UpdateMission, so a time-out is judged before the goal icons are
// refreshed. UpdateRestTouch comes before UpdateClear, so the board's swap-end flag has already
// been lifted in a frame where moves are left again.
void StageModeManager::Update() {
  UpdateMenuWindow();
  UpdateTimer();
  UpdateMission();
  UpdateContinue();
  UpdateLife();
  UpdateHammer();
  UpdateRainbow();
  UpdateSkillCat();
  UpdateShuffle();
  UpdateDiamond();
  UpdateRestTouch();
  UpdateClear();
  UpdateClearFlower();
  UpdateRecord();
  UpdateStarGauge();
  UpdateBattle();
  UpdateWinWindow();
}

void StageModeManager::UpdateTimer() {
  TimeGauge* gauge = timeGauge.get();
  BlockManager* board = blockManager.get();
  const bool timed = gauge != nullptr && gauge->maxTime > 0;
  // The clock stands still until timeSwapStart is set by the first move, and it resumes here once
  // the board's stopFlag is down. After the result it is not restarted.
  if (timed && !resultFlag && gauge->stop && board != nullptr && !board->stopFlag && timeSwapStart) gauge->stop = false;
  playTime += engine::Time::deltaTime();
  if (!resultFlag && timed && gauge->restTime <= 0) {
    // When time is up the clear is tested first, so goals met by the last move still count; the
    // game over check runs if that fails. Both are tried again each frame until resultFlag is set.
    if (!CheckClear()) CheckGameOverCommon();
  }
}

namespace {

// Shows or hides a goal icon as its goal opens or closes, keeping the goal list and its layout.
void FollowGoal(StageModeManager& controller, std::vector<engine::Ref<engine::GameObject>>& list,
                const engine::Ref<engine::GameObject>& iconRef, bool open) {
  engine::GameObject* icon = iconRef.get();
  // The active state doubles as the record of list membership, so the list and layout change on a
  // transition and not in each frame. An icon that is active while its goal is open is taken to be
  // in the list already, so icons must start hidden.
  if (icon == nullptr || open == icon->activeSelf()) return;
  icon->SetActive(open);
  if (open) {
    list.push_back(iconRef);
  } else {
    std::erase_if(list, [icon](const engine::Ref<engine::GameObject>& entry) { return entry.get() == icon; });
  }
  // Laying out again after an addition or a removal closes the gap a finished goal leaves.
  controller.UpdateMissionLayout(list);
}

}  // namespace

void StageModeManager::UpdateMission() {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  struct Goal {
    const engine::Ref<engine::GameObject>& icon;
    const engine::Ref<ui::Label>& label;
    int32_t count;
    int32_t need;  // below 0: a count goal, open while count > 0
  };
  const Goal goals[] = {
      {clearBlockA, clearBlockARestLabel, board->clearBlockATotal, -1},
      {clearBlockB, clearBlockBRestLabel, board->clearBlockBTotal, -1},
      {clearBlockC, clearBlockCRestLabel, board->clearBlockCTotal, -1},
      {plateIcon, plateRestLabel, board->plateTotal, -1},
      {enemyIcon, enemyRestLabel, board->enemyTotal, -1},
      {flowerIcon, flowerRestLabel, board->flowerCurrent, board->flowerNeed},
      {ribbonIcon, ribbonRestLabel, board->ribbonTotal, -1},
      {loopPlateIcon, loopPlateRestLabel, board->loopPlateTotal, -1},
      {cloverIcon, cloverRestLabel, board->cloverCurrent, board->cloverNeed},
  };
  for (const Goal& goal : goals) {
    const bool ratio = goal.need >= 0;
    // A goal with a need shows progress, such as "3/5", and closes at 5/5. A count goal shows what
    // is left, such as "x4", and closes at 0. A need of 0 is met from the start, so its icon stays
    // closed.
    toolkit::SetLabelText(goal.label, ratio ? std::to_string(goal.count) + "/" + std::to_string(goal.need)
                                            : "x" + std::to_string(goal.count));
    FollowGoal(*this, missionList, goal.icon, ratio ? goal.count < goal.need : goal.count > 0);
  }
  if (engine::GameObject* row = colorMission.get()) {
    engine::Vector3 p = row->transform().localPosition();
    // With no other goal open the colour row moves up to the top position. The score goal is added
    // or removed further down, so its effect on the row shows in the next frame.
    p.y = missionList.empty() ? layoutTopPosY : layoutDownPosY;
    row->transform().SetLocalPosition(p);
  }
  const auto& released = board->colorReleaseCounts();
  for (size_t i = 0; i < colorIcons.size() && i < colorRestTotals.size(); ++i) {
    // A target of 30 with 12 released leaves "x18". A colour that has no release count yet counts
    // as 0 released, and releasing more than needed goes below 0, which closes the icon.
    const int32_t remaining = colorRestTotals[i] - (i < released.size() ? released[i] : 0);
    if (i < colorRestLabels.size()) toolkit::SetLabelText(colorRestLabels[i], "x" + std::to_string(remaining));
    FollowGoal(*this, colorMissionList, colorIcons[i], remaining > 0);
  }
  const int32_t stageScore = StageScore();
  auto inList = [this](const engine::GameObject* object) {
    for (const auto& entry : missionList) {
      if (entry.get() == object) return true;
    }
    return false;
  };
  engine::GameObject* scoreRoot = restScoreRoot.get();
  if (scoreStar1 > 0) {
    toolkit::SetLabelText(restScoreLabel, std::to_string(stageScore) + "/" + std::to_string(scoreStar1));
    if (stageScore < scoreStar1) {
      // This runs each frame, so the membership test keeps the score entry from being added again
      // and again. The return keeps the small score label visible; once the target is reached, or
      // when there is none, the code below switches to the big label.
      if (scoreRoot != nullptr && !inList(scoreRoot)) missionList.push_back(restScoreRoot);
      return;
    }
    if (scoreRoot != nullptr) {
      std::erase_if(missionList,
                    [scoreRoot](const engine::Ref<engine::GameObject>& e) { return e.get() == scoreRoot; });
    }
  }
  if (ui::Label* label = restScoreLabel.get()) label->gameObject()->SetActive(false);
  toolkit::SetShown(restScoreLabelMax, false);
  toolkit::SetLabelText(restScoreLabelBig, std::to_string(stageScore));
}

void StageModeManager::UpdateMissionLayout(std::vector<engine::Ref<engine::GameObject>>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    engine::GameObject* entry = list[i].get();
    // The score entry keeps the position it has in the scene but still takes up an index. For the
    // others, a left edge of 10 and a width of 50 put the entry at index 2 at x = 110.
    if (entry == nullptr || entry == restScoreRoot.get()) continue;
    engine::Vector3 p = entry->transform().localPosition();
    p.x = layoutLeftPos + layoutWidth * static_cast<float>(i);
    entry->transform().SetLocalPosition(p);
  }
}

void StageModeManager::UpdateLife() {
  if (SaveData* save = SaveData::instance.get())
    toolkit::SetLabelText(restLifeLabel, "x" + std::to_string(save->data.chancePoint));
}

// Lifts the swap-end flag set by RestTouchDecrement when moves are available again, for example
// after some were added, but not while a clear animation runs.
void StageModeManager::UpdateRestTouch() {
  if (restTouchTotal <= 0) return;
  BlockManager* board = blockManager.get();
  if (board != nullptr && restTouch() > 0 && !clearAnimeFlag && !clearFlowerAnimeActive) board->swapEndFlag = false;
}

void StageModeManager::UpdateClearFlower() {
  if (resultFlag && clearFlowerAnimeFlag) {
    // The flag is lowered before the call, so the check runs once for each time the flag is
    // raised.
    clearFlowerAnimeFlag = false;
    CheckFlowerBlock();
  }
}

// Charges one move. While time is slowed or stopped the move costs nothing, yet it still starts
// the clock and counts as the first move for UseLife.
void StageModeManager::RestTouchDecrement() {
  if (engine::Time::timeScale() > 0.9f) {
    SetRestTouch(restTouch() - 1);
    BlockManager* board = blockManager.get();
    // Testing for exactly 5 gives the notice once on the way down instead of at each lower count.
    if (restTouch() == 5 && board != nullptr) board->SetMoves5Left();
    // An unlimited stage also counts down past 0, so the total has to be checked as well;
    // otherwise its first move would end the swaps.
    if (restTouch() <= 0 && restTouchTotal > 0 && board != nullptr) board->swapEndFlag = true;
  }
  timeSwapStart = true;
  UseLife();
}

void StageModeManager::RestTouchDamage(std::string damage) {
  int32_t value = 0;
  try {
    value = std::stoi(damage);
  } catch (...) {
    Debug::LogWarning("StageModeManager: a move penalty \"" + damage + "\" is not a number; ignored");
    return;
  }
  // The penalty may exceed what is left: 3 moves with a penalty of 5 gives -2, which the last line
  // raises to 0.
  SetRestTouch(restTouch() - value);
  if (restTouch() == 5) {
    if (BlockManager* board = blockManager.get()) board->SetMoves5Left();
  }
  if (restTouch() < 0) SetRestTouch(0);
}

// Takes no life itself, since Start has already charged it. It acts on the first move of the stage
// and, when specialCatFlag is set, opens that window and stops play; later calls return at once.
void StageModeManager::UseLife() {
  if (useLifeFlag) return;
  useLifeFlag = true;
  if (specialCatFlag) {
    if (MessageWindow* window = specialCatWindow.get()) window->Open();
    Stop();
  }
}

void StageModeManager::OpenMenuWindow() {
  if (clearAnimeFlag || resultFlag) return;
  if (MessageWindow* menu = menuWindow.get()) menu->Open();
  Stop();
}

// Picks the continue window's text by the kind of limit, timed or not. InitResult calls it, so the
// gauge's maxTime must be set by then.
std::string StageModeManager::Message1() const {
  const TimeGauge* gauge = timeGauge.get();
  const bool timed = gauge != nullptr && gauge->maxTime > 0;
  return LocalizationCustom::Get(timed ? "397" : "398", LocalizationCustom::LocalizeType::Normal);
}
