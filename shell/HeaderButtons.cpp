// The header bar's button operations, its per-frame event-window checks and the level gate.

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "online/RankingManager.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shell/AndroidBackButtonCustom.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/ShownObject.h"
#include "toolkit/Debug.h"

namespace {

using shell::SetShown;

// Registers ResetStatics with the engine, so the static flags and the instance pointer have one
// place that puts them back to their starting values.
ENGINE_STATIC_RESET(&Header::ResetStatics);

using Localize = LocalizationCustom::LocalizeType;

// A button whose screen this scene does not hold: one line, and nothing happens.
void NoScreen(const char* what) { Debug::Log(std::string("Header: ") + what + " is not in this scene"); }

// `what` is dropped into the middle of NoScreen's sentence, so pass a noun phrase: "the coin shop"
// logs "Header: the coin shop is not in this scene".
void OpenOrLog(const engine::Ref<MessageWindow>& window, const char* what) {
  if (window) {
    window->Open();
  } else {
    NoScreen(what);
  }
}

}  // namespace

// The place's enum value is the index into the reward list. The bounds test comes first, so a list
// that is empty or too short gives false instead of a read past its end.
bool Header::OfferWallShown(DiamondShop::TapjoyPlace place) {
  const auto index = static_cast<size_t>(place);
  return index < DiamondShop::TapjoyAndCARewardList.size() && DiamondShop::TapjoyAndCARewardList[index].show;
}

// The five flags are one-shot requests that UpdateEventWindowOf consumes. A request left standing
// would open its window at the next check that finds a running event, so a new flag of this kind
// must be cleared here too.
void Header::ResetStatics() {
  EventWindowStartOpen = false;
  WeeklyEventWindowStartOpen = false;
  BattleEventWindowStartOpen = false;
  GuildEventWindowStartOpen = false;
  raceWindowStartOpen = false;
  instance = nullptr;
}

// ---------------------------------------------------------------- shops

void Header::OpenLifePointBuyWindow() {
  // The bar holds the buy button's component, not the window, and asks that component to open it.
  if (lifePointBuyButton) {
    lifePointBuyButton->OpenBuyWindow();
  } else {
    NoScreen("the life purchase");
  }
}

void Header::OpenShopWindow() { OpenOrLog(shopWindow, "the item shop"); }

void Header::OpenDiamondShopWindow() {
  // The store window opens itself once it knows the product list ("OpenOrConnect").
  if (!diamondShopWindow) {
    NoScreen("the diamond store");
    return;
  }
  // The message goes by name, so the compiler does not check the string: renaming the handler
  // means changing it here as well.
  diamondShopWindow->gameObject()->SendMessage("OpenOrConnect");
}

void Header::OpenCoinShopWindow() { OpenOrLog(coinShopWindow, "the coin shop"); }

void Header::OpenFurnitureShopWindow() {
  // With the offer wall on, the help and the offer object take turns: if helpDispFlag is true,
  // this opening shows the help and the next one shows the offer.
  if (OfferWallShown(DiamondShop::TapjoyPlace::FurnitureShop)) {
    SetShown(furnitureHelpObject, helpDispFlag);
    SetShown(furnitureShopTapJoyObject, !helpDispFlag);
    // Flipped only after both switches have read it; flipping between them would show both objects
    // or neither.
    helpDispFlag = !helpDispFlag;
  } else {
    // Without the offer wall the help is shown each time, and helpDispFlag stays as it is, so the
    // alternation later resumes where it stopped.
    SetShown(furnitureHelpObject, true);
    SetShown(furnitureShopTapJoyObject, false);
  }
  OpenOrLog(furnitureShopWindow, "the furniture shop");
}

void Header::OpenDressUpWindow() { OpenOrLog(dressUpWindow, "the dress-up window"); }

// ---------------------------------------------------------------- event windows

void Header::OpenEventWindowOf(EventWindowBase* manager, FingerPrefs::FingerType hint) {
  // ReadyActive works as a lock: while it is true, a tap on an event button does nothing. The
  // collider is only tested for presence, and a null manager is accepted here, so callers pass
  // their reference unchecked.
  if (StageSelectManager::ReadyActive || manager == nullptr || !manager->eventButtonCollider) return;
  StageSelectManager::ReadyActive = true;
  // Both labels are filled before the window opens, so it does not appear with old text.
  manager->SetHowToLabel();
  manager->SetGiftLabel();
  if (manager->eventWindow) manager->eventWindow->Open();
  FingerPrefs::ClearAt(hint);
}

void Header::OpenEventWindow() { OpenEventWindowOf(eventRankingManager.get(), FingerPrefs::FingerType::NormalEvent); }

void Header::OpenWeeklyEventWindow() {
  OpenEventWindowOf(weeklyEventRankingManager.get(), FingerPrefs::FingerType::WeeklyEvent);
}

void Header::OpenBattleEventWindow() {
  OpenEventWindowOf(battleEventRankingManager.get(), FingerPrefs::FingerType::BattleEvent);
}

void Header::OpenGuildEventWindow() {
  OpenEventWindowOf(guildEventRankingManager.get(), FingerPrefs::FingerType::GuildEvent);
}

// Unlike the other event windows, this one neither tests nor raises ReadyActive and clears no
// finger hint, and a missing manager is logged rather than passed over.
void Header::OpenRaceWindow() {
  RaceRankingManager* race = raceRankingManager.get();
  if (race == nullptr) {
    NoScreen("the race window");
    return;
  }
  race->SetHowToLabel();
  race->SetGiftLabel();
  if (race->eventWindow) race->eventWindow->Open();
}

// Shared check behind the five Update methods. The two flags come in by reference because both are
// written here: one tells the back-button code what is on screen, the other is a request to use
// up.
void Header::UpdateEventWindowOf(EventWindowBase* manager, bool& backKeyFlag, bool& startOpen, int32_t eventId,
                                 void (Header::*open)()) {
  // A missing manager counts as a ranking window that is not shown, so the back-key flag still
  // gets a value.
  MessageWindow* ranking = manager != nullptr ? manager->rankingWindow.get() : nullptr;
  const bool rankingShown = ranking != nullptr && ranking->GetWindowActiveInHierarchy();
  // Written on each call, false included, so the flag drops again once the ranking window has
  // closed by whatever route.
  backKeyFlag = rankingShown;
  if (rankingShown && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ranking->Close();
  // An eventId of -1 leaves the request standing, so a window asked for before the id is known
  // opens on a later call.
  if (startOpen && eventId != -1) {
    // Cleared before the out-of-lives test: a request that meets that window is dropped, not put
    // off until it closes.
    startOpen = false;
    if (!(noLifeWindow && noLifeWindow->Shown())) (this->*open)();
  }
}

void Header::UpdateEventWindow() {
  UpdateEventWindowOf(eventRankingManager.get(), AndroidBackButtonCustom::EventRankingFlag, EventWindowStartOpen,
                      EventRankingManager::EventId, &Header::OpenEventWindow);
}

void Header::UpdateWeeklyEventWindow() {
  UpdateEventWindowOf(weeklyEventRankingManager.get(), AndroidBackButtonCustom::WeeklyEventRankingFlag,
                      WeeklyEventWindowStartOpen, WeeklyEventRankingManager::EventId, &Header::OpenWeeklyEventWindow);
}

void Header::UpdateBattleEventWindow() {
  UpdateEventWindowOf(battleEventRankingManager.get(), AndroidBackButtonCustom::BattleEventRankingFlag,
                      BattleEventWindowStartOpen, BattleEventRankingManager::EventId, &Header::OpenBattleEventWindow);
}

void Header::UpdateGuildEventWindow() {
  UpdateEventWindowOf(guildEventRankingManager.get(), AndroidBackButtonCustom::GuildEventRankingFlag,
                      GuildEventWindowStartOpen, GuildEventRankingManager::EventId, &Header::OpenGuildEventWindow);
}

void Header::UpdateRaceWindow() {
  UpdateEventWindowOf(raceRankingManager.get(), AndroidBackButtonCustom::RaceRankingFlag, raceWindowStartOpen,
                      RaceRankingManager::EventId, &Header::OpenRaceWindow);
}

void Header::UpdateDifficultButton() {
  if (difficultBaloonLabel) difficultBaloonLabel->SetText(LocalizationCustom::GetView("342", Localize::Normal));
  // The way back from an event map is captioned in the button language.
  if (eventMapBackButtonLabel && eventMapBackButton && eventMapBackButton->activeInHierarchy()) {
    eventMapBackButtonLabel->SetText(LocalizationCustom::GetView("339", Localize::Button));
  }
}

// ---------------------------------------------------------------- worlds, hiding, rankings, ads

void Header::SetDifficultWorld() {
  using Mode = WorldManager::Mode;
  // Only Difficult leads back to Normal. Any other mode, Event1 included, goes to Difficult.
  WorldManager::SetWorld(WorldManager::worldMode == Mode::Difficult ? Mode::Normal : Mode::Difficult);
  FingerPrefs::ClearAt(FingerPrefs::FingerType::Difficlt);
}

// The default of 0 means a player who has never used the switch sees the buttons; only a stored 1
// hides them.
bool Header::HideHeaderFlag() { return engine::Prefs::GetInt(HideHeaderFlagKey, 0) == 1; }

void Header::SetHideHeaderFlag(bool value) { engine::Prefs::SetInt(HideHeaderFlagKey, value ? 1 : 0); }

void Header::SetHideHeaderObject() {
  // The preference must be flipped first, because InitHideHeaderObject reads it back to decide
  // what to show.
  SetHideHeaderFlag(!HideHeaderFlag());
  InitHideHeaderObject();
}

void Header::SetRankingToStage() { RankingManager::stageSelectToRankingFlag = true; }

void Header::PlaySpecialAd(std::string indexString) {
  // The index arrives as message text; anything that does not parse is logged and no ad is
  // requested.
  const std::optional<int32_t> index = playerdata::ParseInt32(indexString);
  if (!index) {
    Debug::LogWarning("Header.PlaySpecialAd: not a number: " + indexString);
    return;
  }
  if (MainManager* main = MainManager::instance.get()) main->PlaySpecialAd(*index);
}

// ---------------------------------------------------------------- level gate

bool Header::CheckLevel(int32_t level, bool window) {
  const SaveData::Data* data = SaveData::LiveData();
  // The gate holds back only players whose newUser is 1; without save data it lets the player
  // through. For a required level of 10, such a player at level 9 is refused and at level 10
  // passes.
  if (data == nullptr || data->newUser != 1 || data->level >= level) return true;
  Header* bar = instance.get();
  // The window is optional: with `window` false, or with no bar in the scene, the answer is still
  // false but nothing is shown.
  if (window && bar != nullptr && bar->levelShortageWindow) {
    // The number stands between two localized texts, so a translation must fit the order text 340,
    // level, line break, text 341.
    bar->levelShortageWindow->SetText(LocalizationCustom::Get("340", Localize::Normal) + std::to_string(level) + "\n" +
                                      LocalizationCustom::Get("341", Localize::Normal));
    bar->levelShortageWindow->Open();
  }
  return false;
}

// Message form of CheckLevel. The result is dropped, so its one visible effect is the shortage
// window; code that needs the answer must call CheckLevel itself.
void Header::CheckLevelText(std::string level) {
  const std::optional<int32_t> value = playerdata::ParseInt32(level);
  if (!value) {
    Debug::LogWarning("Header.CheckLevel: not a level: " + level);
    return;
  }
  CheckLevel(*value, true);
}

// Maps the names that buttons send to methods, so a name here must match the string given to the
// button, such as "OpenShopWindow" in BuildShopButtons. "CheckLevel" leads to CheckLevelText, the
// version that takes text. The table is built on the first call and then shared by all bars.
const engine::MessageTable& Header::Messages() const {
  static const engine::MessageTable table(
      {
          {"OpenLifePointBuyWindow", &Header::OpenLifePointBuyWindow},
          {"OpenShopWindow", &Header::OpenShopWindow},
          {"OpenDiamondShopWindow", &Header::OpenDiamondShopWindow},
          {"OpenCoinShopWindow", &Header::OpenCoinShopWindow},
          {"OpenFurnitureShopWindow", &Header::OpenFurnitureShopWindow},
          {"OpenDressUpWindow", &Header::OpenDressUpWindow},
          {"OpenEventWindow", &Header::OpenEventWindow},
          {"OpenWeeklyEventWindow", &Header::OpenWeeklyEventWindow},
          {"OpenBattleEventWindow", &Header::OpenBattleEventWindow},
          {"OpenGuildEventWindow", &Header::OpenGuildEventWindow},
          {"OpenRaceWindow", &Header::OpenRaceWindow},
          {"SetDifficultWorld", &Header::SetDifficultWorld},
          {"SetHideHeaderObject", &Header::SetHideHeaderObject},
          {"SetRankingToStage", &Header::SetRankingToStage},
          {"CheckLevel", &Header::CheckLevelText},
          {"PlaySpecialAd", &Header::PlaySpecialAd},
      },
      Component::Messages());
  return table;
}
