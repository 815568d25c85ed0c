// The result of a stage: stars from the record's thresholds, the stored star list, the life given
// back on the first clear of the newest stage, event scores, the stage's new hamster, the result
// record posted to the activity log, the count-up of the record and the stage coins; the star
// gauge during play.

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "map/StageMapManager.h"
#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "shell/Header.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StarManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// Bonus points of the result: trunc(base x factor), at least 10, rounded down to tens.
int32_t BonusPoints(float product) {
  // A product of 1239.8 becomes 1239, then 123 * 10 = 1230. A product of 4.2 is raised to 10, so a
  // bonus that applies pays at least 10 points.
  const int32_t points = std::max(static_cast<int32_t>(product), 10);
  return points / 10 * 10;
}

}  // namespace

// Tells whether a clear counts towards stored progress. OpenClear asks it before storing stars on
// maps that are not updated, before awarding the hamster and before moving on to the next stage,
// so these follow the same rule.
bool StageModeManager::RecordedWorld() {
  return !StageData::NotUpdateFlag || StageData::OldMapEventFlag() ||
         WorldManager::worldMode == WorldManager::Mode::Difficult;
}

// A clear gives at least one star, and reaching a threshold exactly earns the higher count: with
// thresholds of 1000 and 2000, 999 gives 1 star, 1000 gives 2 and 2000 gives 3. scoreStar1 plays
// no part here because it is the goal for clearing.
int32_t StageModeManager::StarsOf(int32_t resultScore) const {
  if (resultScore < scoreStar2) return 1;
  if (resultScore < scoreStar3) return 2;
  return 3;
}

// The bonus is a fraction of the score: 0.25 of 2010 is 502.5, which BonusPoints turns into 500.
// It works from scoreOrigin, so OpenClear must have set that first.
int32_t StageModeManager::GetFurnitureBonusPoint() const {
  if (!furnitureFlag) return 0;
  return BonusPoints(furnitureBonus * static_cast<float>(scoreOrigin));
}

// power is a percentage: 20 with a score of 2010 gives 402, rounded down to 400. Without a score
// skill there is no bonus, not even the minimum of 10.
int32_t StageModeManager::GetSkillBonusPoint() const {
  if (!mstSkillScore) return 0;
  return BonusPoints(static_cast<float>(scoreOrigin) * static_cast<float>(mstSkillScore->power) / 100.0f);
}

// Turns a cleared board into a stored result. Score and stars come first, then the branch for test
// and made stages or the one for ordinary and event stages, and finally the result panel and the
// count-up. Several steps read the current stage number, so it is moved on to the next stage only
// after they have run.
void StageModeManager::OpenClear() {
  board::Play(MainManager::SoundType::StageClear, false);
  toolkit::SetShown(catClearLogo, false);
  HideTimeUp();
  const int32_t stageStarsCount = WorldManager::GetStageStarsCount();
  const int32_t stageNumber = WorldManager::GetStageNumber();
  const int32_t stageTotal = WorldManager::GetStageTotal();
  const int32_t worldNumber = WorldManager::GetWorldNumber();
  SaveData* save = SaveData::instance.get();
  if (!StageData::NotUpdateFlag && save != nullptr) ++save->data.stageClearTotal;
  // The score is frozen before any bonus is computed, because both bonus methods multiply
  // scoreOrigin. Reading the live score there instead would change the bonus if the score moved
  // during the result.
  scoreOrigin = StageScore();
  int32_t resultScore = scoreOrigin + GetSkillBonusPoint();
  if (CheckEvent()) {
    // Events have no stars. SetRecord returns this play's score with bonuses, or the running total
    // in an accumulating event, and that value is what gets posted below.
    resultScore = SetRecord();
    if (StarManager* stars = starManager.get()) stars->gameObject()->SetActive(false);
  } else {
    starTotal = StarsOf(resultScore);
  }
  ResultWindow* panel = resultWindow.get();
  if (TryFlag || CreateFlag) {
    if (panel != nullptr) {
      panel->gameObject()->SetActive(true);
      if (ui::Sprite* retry = panel->retryLogo.get()) retry->SetSpriteName("logo_20_jp");
    }
    if (StarManager* stars = starManager.get()) stars->InitStar(starTotal, prevStarTotal);
    if (panel != nullptr) panel->Open();
    if (TouchMessage* back = createResultWindowBackButton.get()) {
      back->nextSceneName = TryFlag ? "CreateStage" : "StageSelect000";
      // Clearing the button's messages leaves it with the scene change alone.
      back->sendObjects.clear();
    }
    // A made stage gives its life back on each clear, with no first-clear test, except after a
    // free play.
    if (CreateFlag) ClearPlusChancePoint();
    // The clear's count, and the life a made stage gives back, reach the database with the clear.
    if (save != nullptr) save->Save();
  } else {
    if (!CheckEvent()) {
      if (LevelMeter* meter = levelMeter.get()) {
        meter->notStart = true;
        meter->Init();
        meter->gameObject()->SetActive(true);
      }
      // Starting with the previous stars equal to the new ones means that the star display sees no
      // improvement unless stored stars are actually looked up below.
      prevStarTotal = starTotal;
      if (stageNumber >= 0) {
        const std::vector<int32_t>* stored = WorldManager::StageStarsOf(static_cast<int32_t>(WorldManager::worldMode));
        // True when this clear improves the stored list: the stage lies beyond its end, or its
        // entry holds fewer stars. An equal result changes nothing. The size check guards the
        // index in case the list is shorter than the count.
        auto better = [&] {
          return stageNumber > stageStarsCount ||
                 (stored != nullptr && static_cast<size_t>(stageNumber - 1) < stored->size() &&
                  (*stored)[static_cast<size_t>(stageNumber - 1)] < starTotal);
        };
        if (!StageData::NotUpdateFlag) {
          // Must be read before SaveStarData replaces the list; afterwards it would return the new
          // stars and hide the improvement.
          prevStarTotal = GetPrevStarTotal(stageNumber, stageStarsCount);
          if (better()) {
            SaveStarData(stageNumber, starTotal);
            RankingManager::SetScoreNewVersion();
            if (LevelUpManager* levelUp = levelUpManager.get()) levelUp->LevelUp();
          }
        } else if (RecordedWorld() && better()) {
          // Old event maps and the difficult world store their stars here too, but without the
          // level-up that the regular map triggers.
          SaveStarData(stageNumber, starTotal);
          RankingManager::SetScoreNewVersion();
        }
      }
      if (StarManager* stars = starManager.get()) stars->InitStar(starTotal, prevStarTotal);
    }
    if (!forcing) {
      SendResultRecord(true, resultScore);
      if (StageData::OldMapEventFlag() && !WeeklyEvent) EventRankingManager::SaveUserOldEventStarsNum();
    }
    // The stage's new hamster.
    if (save != nullptr && save->oRMAccessMst && mst_cat && RecordedWorld() && !save->CheckHaveCat(mst_cat->image_id) &&
        (StageData::OldMapEventFlag() || specialCatFlag || CheckConditionAll(*mst_cat, GetComparedList()))) {
      // An old map event or a special cat stage awards the hamster for any clear; other stages
      // must also meet the conditions on stars and moves. The ownership check before this stops a
      // replay from awarding it again.
      if (ORMAccess* access = save->SaveDatabase()) {
        access->InsertDataItem(static_cast<int32_t>(ORMAccess::CategoryType::Cat), mst_cat->id, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, static_cast<int32_t>(ORMAccess::UseFlagType::Waiting));
      }
      save->SendGetCatData(mst_cat->id, 0, 0, 1);
      // Reloading after the insert lets the list of owned hamsters pick up the new row.
      save->LoadUserCat();
      newCat = true;
    }
    for (const CallMethod& call : clearCallMethodList) call.Send();
    if (panel != nullptr) {
      if (ui::Sprite* retry = panel->retryLogo.get()) {
        if (stageNumber == stageTotal) {
          retry->SetSpriteName(LocalizationCustom::Get("Sprite20", Localize::Normal));
        } else if (RecordedWorld()) {
          retry->SetSpriteName(LocalizationCustom::Get("Sprite23", Localize::Normal));
          // The logo sits on the button it names: as the next-stage button it leaves for the map,
          // which goes on to the stage after this one (its number is set below).
          engine::Transform* holder = retry->gameObject()->transform().parent();
          if (TouchMessage* button = holder != nullptr ? holder->gameObject().GetComponent<TouchMessage>() : nullptr) {
            // Assigning a fresh list drops the button's earlier messages, so a press sends this
            // one alone.
            button->sendObjects = {TouchMessage::SendObject(gameObject(), "Retry", "")};
          }
        }
      }
    }
    // The map continues with the next stage (and the next page group after a group's last stage)
    // when the result is left.
    if (stageNumber != stageTotal && RecordedWorld()) {
      const StageMapManager::StageMap* map = StageMapManager::CurrentStageMap();
      // With 15 stages to a group, clearing stage 30 gives 30 % 15 = 0, so the group number goes
      // up and the stage becomes 31. Testing stageMax first avoids a division by zero for a group
      // without a size.
      if (map != nullptr && map->stageMax > 0 && stageNumber % map->stageMax == 0) {
        WorldManager::SetWorldNumber(worldNumber + 1);
      }
      // This has to stay behind SaveStarData and SendResultRecord. Both take the stage number from
      // WorldManager and would otherwise record the clear under the following stage.
      WorldManager::SetStageNumber(stageNumber + 1);
    }
    // Stars, the life given back and the counters reach the database with the change.
    if (save != nullptr) save->Save();
  }
  if (panel != nullptr) {
    panel->gameObject()->SetActive(true);
    panel->Open();
  }
  if (stageTreasureItem) getItem = true;
  // In an event SetRecord has already started the count-up.
  if (!CheckEvent()) InitRecord();
  SetResultEndButton(false);
}

// Scores an event clear, uploads it for the kind of event played and prepares the panel. It relies
// on scoreOrigin from OpenClear and shifts and enlarges the logo relative to its current state, so
// it must run once per result.
int32_t StageModeManager::SetRecord() {
  int32_t r = GetFurnitureBonusPoint() + GetSkillBonusPoint() + StageScore();
  SaveData* save = SaveData::instance.get();
  if (AccumulationEventFlag && save != nullptr) {
    SaveData::Data& data = save->data;
    // The reference picks the running total of the event kind, so the addition below writes
    // straight into the save data. With 5000 stored and 1200 scored, 6200 is saved, uploaded and
    // shown as the total. Weekly is tested first, in the same order as the uploads.
    int32_t& total = WeeklyEvent  ? data.weeklyEventScore
                     : BattleFlag ? data.battleEventScore
                     : GuildFlag  ? data.guildEventScore
                                  : data.eventScore;
    total += r;
    r = total;
    save->Save();
  }
  // The upload of the kind played, and the map's header opens that kind's window again.
  if (WeeklyEvent) {
    WeeklyEventRankingManager::SaveUserEventData(r);
    Header::WeeklyEventWindowStartOpen = true;
  } else if (BattleFlag) {
    // A tie counts as a win. In an accumulating event r is already the running total here, so the
    // total is what meets the enemy's score.
    battleWin = r >= EnemyScore;
    BattleEventRankingManager::SaveUserEventData(r, battleWin);
    Header::BattleEventWindowStartOpen = true;
  } else if (GuildFlag) {
    GuildEventRankingManager::SaveUserEventData(r, 0);
    Header::GuildEventWindowStartOpen = true;
  } else {
    EventRankingManager::SaveUserEventData(r);
    Header::EventWindowStartOpen = true;
  }
  InitRecord();
  ResultWindow* panel = resultWindow.get();
  if (panel != nullptr) {
    if (ui::Sprite* logo = panel->resultLogo.get()) {
      engine::Vector3 p = logo->transform().localPosition();
      p.y += 117;
      logo->transform().SetLocalPosition(p);
      logo->SetDimensions(static_cast<int32_t>(static_cast<float>(logo->width()) * 2.5f),
                          static_cast<int32_t>(static_cast<float>(logo->height()) * 2.5f));
    }
  }
  if (ui::Label* best = bestRecordLabel.get()) {
    // An accumulating event shows its new total; other events show the higher of the stored best
    // and this play, so a weaker play does not lower the number on screen.
    best->SetText(AccumulationEventFlag ? "Total " + std::to_string(r)
                                        : "Best " + std::to_string(std::max(EventCurrentScore(), r)));
    best->gameObject()->SetActive(true);
  }
  if (panel != nullptr) {
    if (ui::Sprite* retry = panel->retryLogo.get())
      retry->SetSpriteName(LocalizationCustom::Get("Sprite25", Localize::Normal));
    if (ui::Sprite* logo = panel->resultLogo.get())
      logo->SetSpriteName(LocalizationCustom::Get("Sprite61", Localize::Normal));
  }
  return r;
}

// Changes the life count in memory only. Callers must save afterwards, which OpenClear does at the
// end of either branch.
void StageModeManager::ClearPlusChancePoint() {
  if (CurrentStageFreePlay) return;
  if (SaveData::Data* data = SaveData::LiveData()) ++data->chancePoint;
}

// Returns the stars held before this clear, with 0 standing for a stage not cleared yet. With 12
// stages stored, stage 13 gives 0 and stage 5 gives the list's fifth entry. A missing or too short
// list also gives 0.
int32_t StageModeManager::GetPrevStarTotal(int32_t stageNumber, int32_t stageStarsCount) {
  if (stageStarsCount < stageNumber) return 0;
  const std::vector<int32_t>* stars = WorldManager::StageStarsOf(static_cast<int32_t>(WorldManager::worldMode));
  if (stars == nullptr || stageNumber < 1 || static_cast<size_t>(stageNumber) > stars->size()) return 0;
  return (*stars)[static_cast<size_t>(stageNumber - 1)];
}

// Only the stage right after the stored ones qualifies: with 12 stored, stage 13 is a first clear,
// while a replay of stage 12 is not. It compares the current stage number, so it must be asked
// before OpenClear moves that number on.
bool StageModeManager::CheckFirstClear(int32_t stageStarsCount) {
  return WorldManager::GetStageNumber() == stageStarsCount + 1;
}

// Rebuilds the star list of the current world with this result in it and hands it to WorldManager.
// On a first clear it also gives the life back; the caller's Save then stores that along with the
// stars.
void StageModeManager::SaveStarData(int32_t stageNumber, int32_t stars) {
  firstClearFlag = false;
  const int32_t count = WorldManager::GetStageStarsCount();
  const std::vector<int32_t>* list = WorldManager::StageStarsOf(static_cast<int32_t>(WorldManager::worldMode));
  if (list == nullptr) return;
  if (CheckFirstClear(count)) {
    // The flag stays false for the last stage, since no further stage opens after it; the life is
    // given back all the same.
    if (count + 1 < WorldManager::GetStageTotal()) firstClearFlag = true;
    ClearPlusChancePoint();
  }
  std::vector<int32_t> updated;
  // Copies the stored entries and puts the new stars at this stage's place, stopping at the first
  // pass that adds nothing. With 3 stored and stage 4 cleared, passes 1 to 3 copy, pass 4 adds the
  // new stars, and pass 5 leaves the size at 4, so 4 < 4 fails and the loop ends. The stored list
  // must hold at least count entries.
  for (int32_t i = 1;; ++i) {
    if (i == stageNumber) updated.push_back(stars);
    else if (i < count + 1) updated.push_back((*list)[static_cast<size_t>(i - 1)]);
    if (!(i - 1 < static_cast<int32_t>(updated.size()))) break;
  }
  WorldManager::SaveStarData(std::move(updated), stageNumber, stars);
}

// Returns a flat list in which each key is followed by its value. SendResultRecord appends the
// texts one by one, so this alternation has to be kept.
std::vector<std::string> StageModeManager::SetColorData() const {
  std::vector<std::string> pairs;
  const BlockManager* board = blockManager.get();
  if (board == nullptr) return pairs;
  const size_t colors = board->spriteNames().size();
  bool anyTarget = false;
  for (size_t i = 0; i < colors; ++i) {
    const int32_t target = i < colorRestTotals.size() ? colorRestTotals[i] : 0;
    anyTarget = anyTarget || target > 0;
    const auto& released = board->colorReleaseCounts();
    char key[16];
    // Each colour takes two numbered keys, the target and then the released count: colour 0 uses
    // state01 and state02, colour 2 uses state05 and state06.
    std::snprintf(key, sizeof key, "state%02d", static_cast<int>(2 * i + 1));
    pairs.emplace_back(key);
    pairs.push_back(std::to_string(target));
    std::snprintf(key, sizeof key, "state%02d", static_cast<int>(2 * i + 2));
    pairs.emplace_back(key);
    pairs.push_back(std::to_string(i < released.size() ? released[i] : 0));
  }
  // A stage without any colour target sends none of these pairs, even if blocks were released.
  if (!anyTarget) pairs.clear();
  return pairs;
}

// Posts one finished play, cleared or not. The colour pairs come first, followed by the device,
// the stage and the play's figures.
void StageModeManager::SendResultRecord(bool clear, int32_t resultScore) {
  using Quillmarsh::Json::Post;
  std::string category = "5";
  if (clear) {
    // A clear outside endless events is "4". Within them, battle and guild together give "12",
    // battle alone "11" and the rest "10". A play that was not cleared keeps "5".
    category = !StageData::EndlessEventFlag() ? "4" : BattleFlag ? (GuildFlag ? "12" : "11") : "10";
  }
  Quillmarsh::Json::JsonManager::Pairs pairs;
  for (const std::string& text : SetColorData()) pairs.emplace_back(text);
  const auto add = [&pairs](const char* key, const std::string& value) {
    pairs.emplace_back(std::string(key));
    pairs.emplace_back(value);
  };
  add(Post::DeviceID, Global::deviceId);
  add(Post::ActionCategory, category);
  add(Post::ActionState01, std::to_string(WorldManager::GetStageNumberAsServer()));
  // A lost play posts 0 stars whatever starTotal holds. The play time below drops its fraction, so
  // 61.9 seconds is sent as 61.
  add(Post::ActionState02, std::to_string(clear ? starTotal : 0));
  add(Post::ActionState03, std::to_string(static_cast<int32_t>(playTime)));
  // A clear posts the moves recorded in restTouchClear, a loss the moves left at this moment.
  add(Post::UserState1, std::to_string(clear ? restTouchClear : restTouch()));
  add(Post::UserState2, std::to_string(restTouchTotal));
  add(Post::UserState3, std::to_string(resultScore));
  add(Post::UserState4, std::to_string(continueCount));
  add(Post::AppVerStr, Post::AppVer);
  Quillmarsh::Json::DeviceIdPosts::Send(Quillmarsh::Json::URL::InsertUserAction2_2(), pairs);
}

// The positions are fixed: CheckCondition reads the stars at index 0 and the moves left at index
// 1.
std::vector<int32_t> StageModeManager::GetComparedList() const { return {starTotal, restTouch()}; }

// All conditions in use must hold. A negative second or third pattern means that the slot is
// unused and is passed over; the first has no such exception, so a negative first pattern fails
// the whole check.
bool StageModeManager::CheckConditionAll(const Mst_Cat& cat, const std::vector<int32_t>& comparedList) {
  if (!CheckCondition(cat.condition_patterns1, cat.condition_patterns1_value, comparedList)) return false;
  if (cat.condition_patterns2 >= 0 &&
      !CheckCondition(cat.condition_patterns2, cat.condition_patterns2_value, comparedList)) {
    return false;
  }
  if (cat.condition_patterns3 >= 0 &&
      !CheckCondition(cat.condition_patterns3, cat.condition_patterns3_value, comparedList)) {
    return false;
  }
  return true;
}

// Pattern 1 asks for at least value stars and pattern 2 for at least value moves left: with 2
// stars and 10 moves, pattern 1 with value 3 fails and pattern 2 with value 10 holds. An unknown
// pattern or a short list fails, so a bad record awards nothing.
bool StageModeManager::CheckCondition(int32_t patterns, int32_t value, const std::vector<int32_t>& comparedList) {
  if (comparedList.size() < 2) return false;
  if (patterns == 1) return comparedList[0] >= value;
  if (patterns == 2) return comparedList[1] >= value;
  return false;
}

// Arms the count-up that UpdateRecord carries out. It may be called before the panel is shown,
// because UpdateRecord waits until the label is visible.
void StageModeManager::InitRecord() {
  if (ui::Label* label = recordLabel.get()) {
    label->SetText("0");
    label->gameObject()->SetActive(true);
  }
  newRecordDispTimer = 0;
  SetRecordChangeSpeed();
  recordAnimeFlag = true;
}

void StageModeManager::SetRecordChangeSpeed() {
  // The step is added once per frame, so RecordTime works as a number of frames: a score of 6000
  // over 60 gives 100 a frame. The minimum of 1 keeps the count moving for small scores.
  recordChangeSpeed = std::max(static_cast<float>(StageScore()) / RecordTime, 1.0f);
}

void StageModeManager::SetResultEndButton(bool dispFlag) {
  for (const auto& button : resultEndButtonList) toolkit::SetShown(button, dispFlag);
}

void StageModeManager::LastStageCheck() {
  const bool world = WorldManager::worldMode == WorldManager::Mode::Normal ||
                     WorldManager::worldMode == WorldManager::Mode::Difficult;
  // Compares stageNo, taken at the start, and not the current number, which OpenClear may have
  // moved on. With 100 stages, clearing stage 99 already sets the current number to 100 and would
  // bring up this window one stage early.
  if (!endFlag || stageNo != WorldManager::GetStageTotal() || !world) return;
  if (MessageWindow* window = lastStageClearWindow.get()) {
    window->SetText(LocalizationCustom::Get("401", Localize::Normal));
    window->Open();
  }
}

// Applies to events that keep a best score; an accumulating event keeps a total and is left out.
// The score must beat the old best, as a tie opens no window, and the new best is stored before
// the window opens.
void StageModeManager::CheckEventNewRecord() {
  if (!endFlag || !StageData::EndlessEventFlag() || AccumulationEventFlag) return;
  const int32_t stageScore = StageScore();
  if (stageScore <= EventCurrentScore()) return;
  SetEventCurrentScore(stageScore);
  if (ui::Sprite* sprite = newRecordSprite.get())
    sprite->SetSpriteName(LocalizationCustom::Get("Sprite62", Localize::Normal));
  if (ui::Label* label = newRecordLabel.get()) label->SetText(std::to_string(stageScore));
  if (MessageWindow* window = newRecordWindow.get()) window->Open();
}

void StageModeManager::InitResult() {
  if (MessageWindow* window = continueWindow.get()) {
    window->Close();
    window->SetText(Message1());
  }
  MainManager* manager = MainManager::instance.get();
  // A missing manager counts as the cat being switched on, so a scene started without one still
  // shows it.
  if (manager == nullptr || manager->catFlag) {
    if (CatManager* cat = catIcon.get()) {
      cat->ChangeCatCage();
      if (engine::Random::Range(0, 2) == 1) {
        engine::Vector3 p = cat->transform().localPosition();
        // A draw of 1 mirrors the cat to the other side of its parent's centre.
        p.x = -p.x;
        cat->transform().SetLocalPosition(p);
      }
      cat->nonWall = true;
      cat->SetDefaultScale();
      SetExplosionAnime();
      auto& motions = cat->CatMotion();
      for (CatManager::MotionType walk : {CatManager::MotionType::TouchWalk, CatManager::MotionType::TouchRun}) {
        const size_t at = static_cast<size_t>(walk);
        // The motion type serves as the index into the list, and the list is held by reference, so
        // this changes the cat's own motion. The bounds test skips a motion that the cat does not
        // have.
        if (at < motions.size()) motions[at].motionTime = 0.8f;
      }
    }
    toolkit::SetShown(catObject, false);
    toolkit::SetShown(clearCatObject, false);
  }
}

// Places the three star markers along the bar. It needs the thresholds from InitRestTouch, and in
// an event, which has no stars, it hides the gauge instead.
void StageModeManager::InitStarGauge() {
  if (!starGauge || !starGaugeSprite || !star1 || !star2 || !star3) return;
  if (CheckEvent()) {
    starGauge->SetActive(false);
    return;
  }
  starGauge->SetActive(true);
  starGaugeSprite->SetFillAmount(0);
  // A threshold of 0 divides nothing: every marker then sits at the full end.
  star1Ratio = scoreStar3 > 0 ? static_cast<float>(scoreStar1) / static_cast<float>(scoreStar3) : 1.0f;
  // The bar's full length stands for scoreStar3. With thresholds of 500, 1000 and 2000, the first
  // marker sits at 0.25 and the second at 0.5.
  star2Ratio = scoreStar3 > 0 ? static_cast<float>(scoreStar2) / static_cast<float>(scoreStar3) : 1.0f;
  const std::pair<engine::GameObject*, float> markers[] = {{star1.get(), star1Ratio},
                                                           {star2.get(), star2Ratio},
                                                           {star3.get(), star3Ratio}};
  // The gauge is a straight bar filled from its left end: each marker stands on the bar's middle
  // line where the fill reaches its threshold.
  const ui::DrawingRect bar = starGaugeSprite->drawingDimensions();
  const float middle = (bar.bottom + bar.top) / 2;
  const engine::Vector3 barLeft = starGaugeSprite->transform().TransformPoint({bar.left, middle, 0});
  const engine::Vector3 barRight = starGaugeSprite->transform().TransformPoint({bar.right, middle, 0});
  for (const auto& [marker, ratio] : markers) {
    engine::Transform& at = marker->transform();
    const float z = at.localPosition().z;
    const engine::Vector3 world = barLeft + (barRight - barLeft) * ratio;
    // A marker need not share a parent with the bar, so its spot is worked out in world space and
    // converted into its own parent's space. Its local z is kept, so its depth does not change.
    const engine::Vector3 local = at.parent() ? at.parent()->InverseTransformPoint(world) : world;
    at.SetLocalPosition({local.x, local.y, z});
    at.SetLocalEulerAngles({0, 0, 0});
  }
}

void StageModeManager::UpdateStarGauge() {
  if (!starGauge || !starGaugeSprite || !star1 || !star2 || !star3 || !starParticle1 || !starParticle2 ||
      !starParticle3) {
    return;
  }
  const int32_t stageScore = StageScore();
  const float target =
      scoreStar3 > 0 ? std::clamp(static_cast<float>(stageScore) / static_cast<float>(scoreStar3), 0.0f, 1.0f) : 1.0f;
  // When the score changes, the distance from the shown fill to the new target is spread over
  // RatioFrame frames. From 0.2 to 0.5 over 30 frames the bar moves by 0.01 a frame.
  if (stageScore != prevScore) {
    ratioSpeed = (target - dispRatio) / RatioFrame;
    prevScore = stageScore;
  }
  if (dispRatio == target) return;
  // The last step lands exactly on the target, so the equality test above can end the movement. If
  // the score falls, the test holds at once and the bar drops straight to the lower value.
  dispRatio = dispRatio + ratioSpeed >= target ? target : dispRatio + ratioSpeed;
  SetStarTween(starParticle1.get(), dispRatio, star1Ratio, star1Tween);
  SetStarTween(starParticle2.get(), dispRatio, star2Ratio, star2Tween);
  SetStarTween(starParticle3.get(), dispRatio, star3Ratio, star3Tween);
  starGaugeSprite->SetFillAmount(dispRatio);
}

// Lights a star's particle when the shown fill, not the score itself, reaches its marker. The flag
// belongs to the caller and is set once, so the star stays lit even if the fill falls back.
void StageModeManager::SetStarTween(engine::GameObject* target, float shownRatio, float ratioStar, bool& flag) {
  if (target == nullptr || flag || shownRatio < ratioStar) return;
  target->SetActive(true);
  flag = true;
}

// Runs the end of the result as a chain, one stage per frame: count to the score, furniture bonus,
// skill bonus, a short wait, then coins and the level sequence. A later stage begins once the
// earlier conditions no longer hold.
void StageModeManager::UpdateRecord() {
  ui::Label* label = recordLabel.get();
  if (label == nullptr || !label->gameObject()->activeInHierarchy() || !recordAnimeFlag) return;
  const float stageScore = static_cast<float>(StageScore());
  if (dispRecord < stageScore) {
    // Capping at the score lets the two become exactly equal, which is the condition for moving on
    // to the bonuses. The branch below does the same when the score has dropped under the shown
    // value.
    dispRecord = std::min(dispRecord + recordChangeSpeed, stageScore);
  } else if (dispRecord > stageScore) {
    dispRecord = std::max(dispRecord - recordChangeSpeed, stageScore);
  } else if (furnitureFlag) {
    // This branch repeats for as long as furnitureFlag is set, holding back the skill bonus and
    // the coins until the animation is over.
    BonusScoreAnimation();
  } else if (mstSkillScore && !gameOver) {
    SkillBonusScoreAnimation();
  } else {
    newRecordDispTimer += engine::Time::deltaTime();
    if (newRecordDispTimer >= NewRecordDispDelay) {
      if (CheckEvent()) CloseLevelUpAnime();
      // Lowering the flag closes this method for later frames, so the coins below are paid once
      // per result.
      recordAnimeFlag = false;
      if (!CheckEvent()) {
        // Depends on the coin state read by InitCoin at the start and on the stars just won. When
        // the result is 0 nothing is paid or saved and the coin display stays hidden.
        coinNum = SaveData::GetStageCoinNum(stageCoin, starTotal);
        if (SaveData* save = SaveData::instance.get(); save != nullptr && coinNum > 0) {
          if (ui::Label* coins = getCoinLabel.get()) coins->SetText("+" + std::to_string(coinNum));
          save->data.coinNum += coinNum;
          save->Save();  // the coins are stored with the payment
          Debug::Log("コイン取得 = " + std::to_string(coinNum));
          if (engine::GameObject* coinObject = getCoinObject.get()) {
            coinObject->SetActive(true);
            tween::Tween::ScaleFrom(coinObject,
                                    tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "time", 0.5f, "islocal",
                                                         true, "easetype", tween::EaseType::easeOutBack));
          }
        }
        // After a game over the panel's opening ends the result (ShowAd); the star and level
        // sequence belongs to a clear.
        if (!gameOver) StartLevelUpAnime();
      }
    }
  }
  // The shown value is a float that moves in fractional steps; the cast drops the fraction, so
  // 1234.6 appears as 1234.
  label->SetText(std::to_string(static_cast<int64_t>(dispRecord)));
}
