/*
 * Runs a hamster race from loading the rivals to showing the result. Awake reads the rivals and
 * the player's stats into the runners, and Start picks the opening mode and lays out the course.
 * From then on CurrentMode decides what Update does: a countdown in Ready, timing and finish
 * checks in Run, and the points window in Result. Windows and buttons change the mode or use items
 * through named messages. If the rivals can't be read, raceReady stays false and the mode is kept
 * out of Run.
 */
#include "minigames/RaceModeManager.h"

#include <cmath>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/SplitText.h"
#include "minigames/MyHumsterCamera.h"
#include "minigames/RaceTutorial.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"
#include "online/RaceRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopEnums.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// The cost in diamonds of one use of either race item.
constexpr int32_t kItemPrice = 3;

std::string Stats(int32_t speed, int32_t stamina, int32_t gluttonous, int32_t guts) {
  return std::to_string(speed) + "," + std::to_string(stamina) + "," + std::to_string(gluttonous) + "," +
         std::to_string(guts);
}

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetMapX(const engine::Ref<engine::GameObject>& marker, float courseX, float y) {
  if (marker) marker->transform().SetLocalPosition({RaceModeManager::MapX(courseX), y, 0});
}

float CourseX(const engine::Ref<RootHumSter>& runner) { return runner ? runner->X() : 0; }

}  // namespace

// Maps the course onto the small map in a straight line: the start lands at -216, the halfway
// point at -2 and the finish at 212. The distance must not be 0, as it is the divisor.
float RaceModeManager::MapX(float courseX) {
  const float length = Distance();
  return (length - courseX) / length * -428.0f + 212.0f;
}

// Difficulty 3 is hard, 2 is normal and any other value is easy. The text must hold exactly four
// whole numbers joined by "&", one for each place; "10&5&3" has only three, so the default text is
// used.
std::vector<std::string> RaceModeManager::PointList(int32_t difficulty) {
  const playerdata::TextSetting& setting = difficulty == 3   ? DiamondShop::RacePointHard
                                           : difficulty == 2 ? DiamondShop::RacePointNormal
                                                             : DiamondShop::RacePointEasy;
  const auto split = [](const std::string& text) {
    std::vector<std::string> points;
    for (std::string_view piece : engine::text::SplitText(text, '&')) {
      // One bad piece empties the whole list, which then fails the count of four below instead of
      // shifting the points to other places.
      if (!engine::text::InvariantNumber::ParseInt32(piece)) return std::vector<std::string>{};
      points.emplace_back(piece);
    }
    return points;
  };
  std::vector<std::string> points = split(setting.Get());
  if (points.size() == 4) return points;
  Debug::LogWarning("Race: the points text \"" + setting.Get() + "\" is not four numbers; the default is used");
  return split(setting.defaultValue);
}

// Cuts the time to thousandths without rounding and drops trailing zeros: 5.0625 gives 5062 and so
// "5.062", 12.25 stays "12.25" and 7 is just "7".
std::string RaceModeManager::TimeText(float seconds) {
  const auto thousandths = static_cast<int64_t>(std::trunc(static_cast<double>(seconds) * 1000.0));
  const int64_t whole = thousandths / 1000;
  int64_t rest = std::llabs(thousandths % 1000);
  // A whole part of 0 has no sign of its own, so -0.5 needs the minus added here.
  std::string text = (thousandths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  if (rest == 0) return text;
  std::string decimals = std::to_string(rest);
  // Leading zeros are put back first, turning 62 into "062". The trimming loop always stops,
  // because a rest of 0 has already returned.
  decimals.insert(0, 3 - decimals.size(), '0');
  while (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

void RaceModeManager::Awake() {
  instance = this;
  pointList = PointList(difficult);
  // Without three rivals (or without the master database) there is no race, and none is counted.
  raceReady = ReadRivals();
  if (!raceReady) {
    Debug::LogWarning("Race: fewer than three rivals of difficulty " + std::to_string(difficult) + "; no race");
    return;
  }
  if (SaveData* save = SaveData::instance.get()) {
    save->data.raceDaily += 1;
    save->Save();
    // The count already includes this race, so with a limit of 3 the retry button turns grey
    // during the third race.
    if (save->data.raceDaily >= DiamondShop::RaceDaily.Get()) {
      if (retryBackGround) retryBackGround->SetColor(kGrey);
      if (retryLogo) retryLogo->SetColor(kGrey);
    }
  }
  ReadPlayerStats();
  if (MainManager* main = MainManager::instance.get()) main->SetBGM(MainManager::BgmType::BgmRace);
}

// Gives the first three rows to the three rivals in order. Everything is checked before the first
// write, so a false result leaves runners and labels untouched.
bool RaceModeManager::ReadRivals() {
  SaveData* save = SaveData::instance.get();
  ORMAccessMst* master = save != nullptr ? save->oRMAccessMst.get() : nullptr;
  if (master == nullptr) return false;
  const auto rivals = master->GetRaceMst_RivalList(difficult);
  if (!rivals || rivals->size() < 3) return false;
  const engine::Ref<RootHumSter>* runners[] = {&cpu1Hamster, &cpu2Hamster, &cpu3Hamster};
  const engine::Ref<ui::Label>* labels[] = {&rival1Label, &rival2Label, &rival3Label};
  for (size_t i = 0; i < 3; ++i) {
    const Mst_Race_Rival& row = (*rivals)[i];
    if (RootHumSter* runner = runners[i]->get()) {
      runner->rivalData = row;
      // Stat points count as hundredths of speed and are added to the runner's own base: a speed
      // of 50 adds 0.5.
      if (runner->runspeed) runner->runspeed->foundationspeed += static_cast<float>(row.speed) / 100.0f;
    }
    SetText(*labels[i], Stats(row.speed, row.stamina, row.gluttonous, row.guts));
  }
  return true;
}

void RaceModeManager::ReadPlayerStats() {
  SaveData* save = SaveData::instance.get();
  ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
  if (access == nullptr || !save->oRMAccessMst) return;
  // An id of -1 with level 0 stands for a slot with nothing worn.
  int32_t ids[3] = {-1, -1, -1};  // head, clothes, face
  int32_t levels[3] = {0, 0, 0};
  for (const Tbl_User_Item& item : access->GetEquipAccesoryList()) {
    // Categories 15, 16 and 17 become slots 0, 1 and 2, so category 16 fills the clothes slot.
    // Other categories are skipped.
    const int32_t type = item.category_id - 15;
    if (type < 0 || type > 2) continue;
    ids[type] = item.item_id;
    levels[type] = item.state01;
  }
  // The arguments do not follow the array order: slot 2 is passed before slot 1.
  const auto sum = save->oRMAccessMst->GetRaceMst_ParamaterAll(ids[0], levels[0], ids[2], levels[2], ids[1], levels[1]);
  if (!sum) return;
  SetText(statusLabel, Stats(sum->speed, sum->stamina, sum->gluttonous, sum->guts));
  RootHumSter* player = playerHamster.get();
  if (player == nullptr) return;
  if (player->runspeed) player->runspeed->foundationspeed += static_cast<float>(sum->speed) / 100.0f;
  // Speed and stamina add to the runner's own values, while gluttonous and guts replace them.
  // Current stamina is set after the maximum is raised, so the player starts full.
  player->staminaMAX += static_cast<float>(sum->stamina);
  player->staminaCurrent = player->staminaMAX;
  player->gluttonous = sum->gluttonous;
  player->guts = sum->guts;
}

void RaceModeManager::Start() {
  if (!raceReady) {
    // Nothing to run: the race stands still and the pause window's way back leads out.
    CurrentMode = Mode::Stop;
  } else if (engine::Prefs::GetInt(RaceTutorialKey) != 0) {
    CurrentMode = Mode::Ready;
  } else {
    CurrentMode = Mode::Tutorial;
    if (raceTutorial) raceTutorial->HelpOpen();
  }
  corseNum = engine::Random::Range(0, 3);
  PlaceCourse();
  for (MyHumsterCamera* view : {camera.get(), camera2.get()})
    if (view != nullptr) view->cameraMaxposition = Distance() - 240.0f;
  SetMapX(hurdlePositionobj, HurdleX(), 0);
  SetMapX(foodPositionobj, FoodX(), 0);
}

// Each runner has its own hurdle and food, and all are placed at the same x so that every lane has
// the same course.
void RaceModeManager::PlaceCourse() {
  for (RootHumSter* runner : {playerHamster.get(), cpu1Hamster.get(), cpu2Hamster.get(), cpu3Hamster.get()}) {
    if (runner == nullptr) continue;
    if (runner->hurdleobj) runner->hurdleobj->transform().SetLocalPosition({HurdleX(), 0, 0});
    if (runner->foodobj) runner->foodobj->transform().SetLocalPosition({FoodX(), -8, 0});
  }
}

void RaceModeManager::UpdateMap() {
  SetMapX(playerPositionobj, CourseX(playerHamster), 26);
  SetMapX(cpu1Positionobj, CourseX(cpu1Hamster), 26);
  SetMapX(cpu2Positionobj, CourseX(cpu2Hamster), 26);
  SetMapX(cpu3Positionobj, CourseX(cpu3Hamster), 26);
}

// Tutorial, Go and Stop have no branch here, so the race clock stands still in them and only a
// message moves the race on. The map and the time label are refreshed in every mode.
void RaceModeManager::Update() {
  const float dt = engine::Time::deltaTime();
  UpdateMap();
  if (CurrentMode == Mode::Ready) {
    if (readyLabel) readyLabel->gameObject()->SetActive(true);
    timer += dt;
    if (timer > 3) {
      if (readyLabel) readyLabel->gameObject()->SetActive(false);
      timer = 0;
      if (goWindow) goWindow->Open();
      CurrentMode = Mode::Go;
    } else if (readyLabel) {
      // The picture counts down as the timer goes up: 0.5 shows "tx_race_3", 1.5 shows "tx_race_2"
      // and 2.5 shows "tx_race_1".
      readyLabel->SetSpriteName(timer > 2 ? "tx_race_1" : timer > 1 ? "tx_race_2" : "tx_race_3");
    }
  } else if (CurrentMode == Mode::Run) {
    scoreTime += dt;
    // The player is checked before the rivals, so crossing the line in the same frame gives the
    // player the better rank.
    if (playerHamster) CheckGoal(*playerHamster);
    if (playerHamster && playerHamster->goleFlag) {
      goalTimer += dt;
      // The result does not wait for slow rivals: it is decided once more than 4 seconds have
      // passed since the player finished.
      if (goalTimer > 4) DecideResult();
    }
    for (RootHumSter* rival : {cpu1Hamster.get(), cpu2Hamster.get(), cpu3Hamster.get()})
      if (rival != nullptr) CheckGoal(*rival);
  }
  // A separate test, not another else branch, so a result decided above is shown in the same
  // frame.
  if (CurrentMode == Mode::Result) {
    SetText(getPointLabel, "+" + std::to_string(PlayerPoints()));
    if (resultWindow) resultWindow->Open();
  }
  SetText(timeLabel, TimeText(scoreTime));
}

// goleFlag lets each runner take a rank only once, in order of arrival. Handing out rank 4 decides
// the result at once.
void RaceModeManager::CheckGoal(RootHumSter& runner) {
  if (runner.goleFlag || runner.X() < Distance()) return;
  runner.goleFlag = true;
  runner.ranking = rankingCount++;
  if (runner.ranking == 4) DecideResult();
}

void RaceModeManager::DecideResult() {
  // The timer and the fourth finisher can both ask for the result in one frame. The first call
  // leaves Run, so the second does nothing and the record is checked once.
  if (CurrentMode != Mode::Run) return;
  toolkit::SetShown(newRecordLogo, RecordCheck());
  const int32_t place = playerHamster ? playerHamster->ranking : 0;
  if (rankSprite) rankSprite->SetSpriteName("race_ranking_" + std::to_string(place));
  CurrentMode = Mode::Result;
}

bool RaceModeManager::RecordCheck() {
  // With no record stored the value read is 1000000, so a first result normally counts as a
  // record. An equal time does not.
  if (engine::Prefs::GetFloat(NewRecordKry, 1000000.0f) <= scoreTime) return false;
  engine::Prefs::SetFloat(NewRecordKry, scoreTime);
  engine::Prefs::Save();
  return true;
}

// Places start at 1 and the list at 0, so with "10&5&3&1" second place earns 5. A place outside
// the list, or no player, earns 0.
int32_t RaceModeManager::PlayerPoints() const {
  const int32_t place = playerHamster ? playerHamster->ranking : 0;
  if (place < 1 || static_cast<size_t>(place) > pointList.size()) return 0;
  return engine::text::InvariantNumber::ParseInt32(pointList[static_cast<size_t>(place - 1)]).value_or(0);
}

void RaceModeManager::OnDestroy() {
  // Another manager may have registered itself already, so the shared pointer is cleared only if
  // it still points here.
  if (instance.get() == this) instance = nullptr;
}

void RaceModeManager::GoWindowClose() {
  // Without rivals the race must stay stopped, even if a window reports that it has closed.
  // StopFinish keeps the same rule.
  if (raceReady) CurrentMode = Mode::Run;
}

void RaceModeManager::StopGame() { CurrentMode = Mode::Stop; }

void RaceModeManager::StopFinish() {
  if (raceReady) CurrentMode = Mode::Run;
}

void RaceModeManager::StaminaItemOpenWindow() {
  SetText(itemTitle, LocalizationCustom::Get("284", LocalizationCustom::LocalizeType::Normal));
  SetText(itemLabel, LocalizationCustom::Get("285", LocalizationCustom::LocalizeType::Normal));
  if (itemSprite) itemSprite->SetSpriteName("race_item_1");
  // Remembers which item the shared window offers; ItemUse later reads 1 as stamina and anything
  // else as speed.
  itemType = 1;
  if (itemWindow) itemWindow->Open();
}

void RaceModeManager::SpeedUpItemOpenWindow() {
  SetText(itemTitle, LocalizationCustom::Get("286", LocalizationCustom::LocalizeType::Normal));
  SetText(itemLabel, LocalizationCustom::Get("287", LocalizationCustom::LocalizeType::Normal));
  if (itemSprite) itemSprite->SetSpriteName("race_item_2");
  itemType = 2;
  if (itemWindow) itemWindow->Open();
}

void RaceModeManager::ItemUse() {
  if (CurrentMode != Mode::Run) return;
  SaveData* save = SaveData::instance.get();
  RootHumSter* player = playerHamster.get();
  if (save == nullptr || player == nullptr) return;
  // Too few diamonds opens the shop and returns before anything is changed or charged.
  if (save->data.diamondPoint < kItemPrice) {
    if (diamondShopWindow) diamondShopWindow->OpenOrConnect();
    return;
  }
  if (itemType == 1) {
    player->staminaCurrent = player->staminaMAX;
  } else if (RunSpeed* mover = player->runspeed.get()) {
    // Doubles the base speed itself, so the effects stack: 1.5 becomes 3, and 6 after a second
    // use. The current speed is set too, so the boost is felt at once.
    mover->foundationspeed *= 2;
    mover->speed = mover->foundationspeed;
  }
  // The balance is kept from before the payment because the log takes both values, for example 10
  // and 7.
  const int32_t before = save->data.diamondPoint;
  save->data.diamondPoint -= kItemPrice;
  // The diamonds are saved and logged at once, so a race left early keeps the payment on record.
  save->Save();
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(BuyDiamondWindow::Category::None),
                                      static_cast<int32_t>(shops::ItemId::Use), 0, itemType, 0, 1, kItemPrice, before,
                                      save->data.diamondPoint);
  if (itemWindow) itemWindow->Close();
  if (DiamondShop* store = diamondShopWindow.get(); store != nullptr && store->messageWindow) {
    store->messageWindow->Close();
  }
}

void RaceModeManager::SendAction() { RaceRankingManager::SaveUserEventData(PlayerPoints()); }

void RaceModeManager::SetEventData() {
  SaveData* save = SaveData::instance.get();
  const int32_t started = save != nullptr ? save->data.raceDaily : 0;
  // Opens the ready window while races remain today and the daily limit window once the count
  // reaches the limit. Without save data the count is taken as 0.
  MessageWindow* window = started < DiamondShop::RaceDaily.Get() ? raceRedy.get() : raceDaily.get();
  if (window != nullptr) window->Open();
}

// The difficulty is set before the scene loads because Awake picks rivals and points by it. An
// unknown text keeps the previous difficulty and still loads the race.
void RaceModeManager::PlayRace(std::string difficulty) {
  if (difficulty == "Hard") difficult = 3;
  else if (difficulty == "Normal") difficult = 2;
  else if (difficulty == "Easy") difficult = 1;
  SceneManager2::Load("Race");
}

void RaceModeManager::TutorialEnd() {
  // The stored mark makes Start go straight to Ready in later races.
  engine::Prefs::SetInt(RaceTutorialKey, 1);
  engine::Prefs::Save();
  CurrentMode = Mode::Ready;
}

const engine::MessageTable& RaceModeManager::Messages() const {
  // These texts are what windows and buttons send, so an entry must keep its spelling when its
  // method is renamed.
  static const engine::MessageTable table({
      {"GoWindowClose", &RaceModeManager::GoWindowClose},
      {"StopGame", &RaceModeManager::StopGame},
      {"StopFinish", &RaceModeManager::StopFinish},
      {"StaminaItemOpenWindow", &RaceModeManager::StaminaItemOpenWindow},
      {"SpeedUpItemOpenWindow", &RaceModeManager::SpeedUpItemOpenWindow},
      {"ItemUse", &RaceModeManager::ItemUse},
      {"SendAction", &RaceModeManager::SendAction},
      {"SetEventData", &RaceModeManager::SetEventData},
      {"PlayRace", &RaceModeManager::PlayRace},
      {"TutorialEnd", &RaceModeManager::TutorialEnd},
  });
  return table;
}
