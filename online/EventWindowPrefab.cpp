// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// EventWindow: every field its entry lists (the event, ranking, reward and information windows and
// their parts).
// Header: guildEventRankingManager; optional eventRankingManager, weeklyEventRankingManager,
// battleEventRankingManager, raceRankingManager, raceButton.

#include "online/EventWindowPrefab.h"

#include "shell/ScenePrefab.h"
#include "map/StageSelectManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/RaceRankingManager.h"
#include "online/RankingListPrefab.h"
#include "online/WeeklyEventRankingManager.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"

namespace online {
namespace {

// The base depth of the popups. A lower z lies nearer the front: the ranking popup at -8 and the
// version-up popup at -9 both cover the event window at -6.
constexpr float kWindowZ = -6;
constexpr int kEventWindowPrefabListTop = 170;  // the first row's place in the list
// Top and height go both to the list and to its limit markers, so the two calls in
// BuildRankingPopup must keep using the same pair.
constexpr int kEventWindowPrefabListHeight = 440;

// Without a header button all the mark fields stay null, as for the race window. Otherwise the
// event lock starts visible and the other marks hidden, which matches the no-event state the
// window starts in.
void BuildMarks(EventWindow& window, engine::GameObject* button) {
  if (button == nullptr) return;
  window.eventButtonLockSprite = shell::MakeSprite("Lock", button, {0, 0, -1}, "icon_lock_event", 64, 64)->gameObject();
  window.eventButtonLevelLockSprite =
      shell::Hidden(shell::MakeSprite("LevelLock", button, {20, -20, -1}, "icon_lock", 24, 24)->gameObject());
  window.finger = shell::Hidden(shell::MakeSprite("Finger", button, {0, 40, -1}, "finger", 40, 40)->gameObject());
  // An empty parent holds the frame and the label, so one SetShown on it switches both.
  window.baloon = shell::Hidden(shell::Place("Baloon", button, {-90, 0, -1}));
  shell::MakeSprite("BaloonFrame", window.baloon.get(), {}, "baloon", 160, 60);
  window.baloonLabel = shell::MakeLabel("BaloonLabel", window.baloon.get(), {}, 16);
}

// Each tab sends a method name, and for two of them an argument, to the window's own object. The
// names must be in EventWindow::Messages and the arguments must be names SwitchTab knows.
void BuildTabs(EventWindow& window, engine::GameObject* panel, bool twoWeeks) {
  engine::GameObject* self = window.gameObject();
  TouchMessage* howTo =
      shell::MakeTapButton("HowToTab", panel, {-130, 270, -1}, "tab_howto", 120, 50, self, "SwitchTab", "HowTo");
  window.howToTabSprite = howTo->GetComponent<ui::Sprite>();
  window.howToTabLabelSprite = shell::MakeSprite("Label", howTo->gameObject(), {0, 0, -1}, "tab_howto_label", 100, 30);
  TouchMessage* gift =
      shell::MakeTapButton("GiftTab", panel, {0, 270, -1}, "tab_gift", 120, 50, self, "SwitchTab", "Gift");
  window.giftTabSprite = gift->GetComponent<ui::Sprite>();
  window.giftTabLabelSprite = shell::MakeSprite("Label", gift->gameObject(), {0, 0, -1}, "tab_gift_label", 100, 30);
  // This tab skips SwitchTab and asks for the ranking directly. Two-week kinds name this week's
  // page, so a tap here does not depend on the page seen last.
  TouchMessage* rank = shell::MakeTapButton("RankTab", panel, {130, 270, -1}, "tab_ranking", 120, 50, self,
                                            twoWeeks ? "SetRankingThisWeek" : "SetRanking");
  window.rankTabSprite = rank->GetComponent<ui::Sprite>();
  // The tab itself serves as the ranking button, so ApplyEndlessBoard shows this very object.
  window.rankingButton = rank->gameObject();
}

// Both pages start hidden and overlap on the panel; hideOtherTab keeps them from showing together.
void BuildPages(EventWindow& window, engine::GameObject* panel) {
  window.informationWindow = shell::Hidden(shell::Place("Information", panel, {0, 60, 0}));
  ui::Label* information = shell::MakeLabel("InformationLabel", window.informationWindow.get(), {}, 18);
  information->SetDimensions(400, 360);
  window.informationLabel = information;

  window.rewardWindow = shell::Hidden(shell::Place("Reward", panel, {0, 0, 0}));
  // The row is a pattern for the reward rows. It is left active here, inside the hidden page, and
  // StartTab switches it off.
  engine::GameObject* row = shell::Place("RewardIndex", window.rewardWindow.get(), {0, 190, 0});
  auto* reward = row->AddComponent<RewardIndex>();
  shell::MakeSprite("Frame", row, {}, "reward_frame", 400, 96);
  reward->icon = shell::MakeSprite("Icon", row, {-150, 0, -1}, "", 72, 72);
  reward->getCountLabel = shell::MakeLabel("Count", row, {-110, -28, -1}, 18);
  reward->getRankLabel = shell::MakeLabel("Rank", row, {40, 18, -1}, 18);
  reward->itemNameLabel = shell::MakeLabel("Name", row, {40, -18, -1}, 18);
  window.rewardIndexOriginal = reward;
}

// SetEventData must be among the tap's receivers, because it passes the event's settings to the
// stage flow. The play target is a second receiver on the same button; with a null target or an
// empty method name the tap goes to the window alone.
void BuildPlayAndClose(EventWindow& window, engine::GameObject* panel, engine::GameObject* playTarget,
                       const std::string& playMethod) {
  TouchMessage* play = shell::MakeTapButton("PlayButton", panel, {0, -260, -1}, "button_play_event", 220, 80,
                                            window.gameObject(), "SetEventData");
  if (playTarget != nullptr && !playMethod.empty()) play->sendObjects.emplace_back(playTarget, playMethod, "");
  // The collider and the breathing movement are kept so that SetPlayButton can switch them.
  // PlaceCageRaceWindow also finds the play button through this collider.
  window.playEventButtonCollider = play->GetComponent<engine::BoxCollider>();
  window.playEventButtonBreathMove = play->gameObject()->AddComponent<BreathMove>();
  // The lock lies over the play button and takes its taps while the event cannot be played.
  window.playEventButtonLock =
      shell::Hidden(shell::MakeSprite("PlayLock", panel, {0, -260, -2}, "button_play_lock", 220, 80)->gameObject());
  // The tap goes to the window's CloseEventWindow and not straight to the popup, because closing
  // must also clear the endless event flag.
  shell::MakeTapButton("CloseButton", panel, {190, 300, -1}, "button_close", 60, 60, window.gameObject(),
                       "CloseEventWindow");
}

// The message lies at z -4 on the panel and its filter 1 behind it, at -3. That is still in front
// of the tabs at -1 and the play lock at -2, so the filter covers them but not the text.
void BuildLoadingMessage(EventWindow& window, engine::GameObject* panel) {
  window.messageWindow = shell::Hidden(shell::Place("LoadingMessage", panel, {0, 0, -4}));
  shell::MakeSprite("Frame", window.messageWindow.get(), {}, "window_text", 300, 120);
  window.messageText = shell::MakeLabel("Text", window.messageWindow.get(), {0, 0, -1}, 22);
  // Shown, the filter takes every touch while "Loading..." is up.
  ui::Sprite* filter =
      shell::MakeSprite("TouchFillter", window.messageWindow.get(), {0, 0, 1}, "filter_black", 480, 800);
  filter->SetAlpha(0.01f);
  // The collider is what takes the touches, and it has the same 480 by 800 size as the nearly
  // transparent sprite.
  filter->gameObject()->AddComponent<engine::BoxCollider>()->size = {480, 800, 0};
  // The filter is a child of the message, so hiding the message also takes the filter off the
  // screen, even while its own flag is active.
  window.touchFillter = filter->gameObject();
}

// Built under the root and not inside the event window, so it has its own frame and can be closed
// separately. The window's name goes in front of the popup's name to tell the kinds apart.
void BuildRankingPopup(EventWindow& window, engine::GameObject* root, bool twoWeeks) {
  MessageWindow* popup =
      shell::MakePopup(window.gameObject()->name() + "Ranking", root, {0, 0, kWindowZ - 2}, "window_ranking", 440, 700);
  engine::GameObject* frame = shell::Panel(*popup);
  window.rankingWindow = popup;
  window.reloadLabel = shell::MakeLabel("Reload", frame, {0, 320, -1}, 16);
  window.selfRankLabel = shell::MakeLabel("SelfRank", frame, {0, 285, -1}, 22);
  // Close goes to the popup itself, so leaving the ranking keeps the event window and its endless
  // event flag as they are.
  shell::MakeTapButton("CloseButton", frame, {190, 320, -1}, "button_close", 60, 60, popup->gameObject(), "Close");
  // Other kinds get no week buttons, and their thisWeekLabel and lastWeekLabel stay null; code
  // that sets the captions must allow for that.
  if (twoWeeks) {
    TouchMessage* thisWeek = shell::MakeTapButton("ThisWeek", frame, {-90, 240, -1}, "tab_week", 160, 44,
                                                  window.gameObject(), "SetRankingThisWeek");
    window.thisWeekLabel = shell::MakeLabel("Label", thisWeek->gameObject(), {0, 0, -1}, 18);
    TouchMessage* lastWeek = shell::MakeTapButton("LastWeek", frame, {90, 240, -1}, "tab_week", 160, 44,
                                                  window.gameObject(), "SetRankingLastWeek");
    window.lastWeekLabel = shell::MakeLabel("Label", lastWeek->gameObject(), {0, 0, -1}, 18);
  }
  // The list: a clipping panel moved by dragging, with the rows as its content.
  const RankingList list = BuildRankingList(frame, kEventWindowPrefabListTop, kEventWindowPrefabListHeight, 400, 400);
  // EventWindow::Start looks for the ui::Panel on this object to remember its starting clip
  // offset, so it must be the clipping object and not its parent.
  window.panel = list.clip->gameObject();
  engine::GameObject* row = list.row;
  RankingIndex* index = list.index;
  index->rank = shell::MakeLabel("Rank", row, {-170, 0, -1}, 22);
  index->countrySprite = shell::MakeSprite("Flag", row, {-120, 0, -1}, "", 36, 24);
  index->playerName = shell::MakeLabel("Name", row, {-10, 14, -1}, 20);
  index->country = shell::MakeLabel("Country", row, {-120, -24, -1}, 12);
  index->date = shell::MakeLabel("Date", row, {-10, -20, -1}, 14);
  index->point = shell::MakeLabel("Point", row, {150, 0, -1}, 22);
  // This row is the pattern for the list, so a column added here also needs its field in
  // RankingIndex.
  window.indexOriginal = index;
  // The own row is kept hidden; the own place is shown in the line above the list.
  engine::GameObject* self = shell::Hidden(shell::Place("IndexSelf", frame, {0, -300, -1}));
  // Only the point label is set on the own row; its other label and sprite fields are not filled
  // here.
  auto* own = self->AddComponent<RankingIndex>();
  own->point = shell::MakeLabel("Point", self, {150, 0, -1}, 22);
  window.indexSelf = own;
  const RankingListLimits limits =
      PlaceRankingListLimits(frame, kEventWindowPrefabListTop, kEventWindowPrefabListHeight);
  window.limitTop = limits.top;
  window.limitBottom = limits.bottom;
}

// The popup that UpdateEventButton opens once versionUpFlag is set and the event window is open.
// It has two texts: the popup's own message and updateText below it.
void BuildVersionUp(EventWindow& window, engine::GameObject* root) {
  MessageWindow* popup =
      shell::MakePopup(window.gameObject()->name() + "VersionUp", root, {0, 0, kWindowZ - 3}, "window_text", 400, 300);
  engine::GameObject* frame = shell::Panel(*popup);
  popup->textMesh = shell::MakeMessageLabel("Text", frame, {0, 60, -1}, 360, 22);
  window.updateText = shell::MakeMessageLabel("UpdateText", frame, {0, -10, -1}, 360, 18);
  TouchMessage* store = shell::MakeTapButton("StoreButton", frame, {0, -100, -1}, "button_store", 200, 60,
                                             window.gameObject(), "SendAppMarket");
  // The store button has two receivers: the window opens the link and the popup closes, also when
  // SendAppMarket refuses the link.
  store->sendObjects.emplace_back(popup->gameObject(), "Close", "");
  shell::MakeTapButton("CloseButton", frame, {170, 120, -1}, "button_close", 60, 60, popup->gameObject(), "Close");
  window.versionUpWindow = popup;
}

}  // namespace

// The window needs its game object and its kind's family before this call, since the names and the
// week layout come from them. The event popup is made first because the tabs, pages, play button
// and loading message all hang on its panel; the ranking and version-up popups hang on the root.
void BuildEventWindow(EventWindow& window, engine::GameObject* root, engine::GameObject* button,
                      engine::GameObject* playTarget, const std::string& playMethod) {
  const bool twoWeeks = window.TwoWeeks();
  MessageWindow* popup =
      shell::MakePopup(window.gameObject()->name() + "Window", root, {0, 0, kWindowZ}, "window_event", 440, 660);
  window.eventWindow = popup;
  engine::GameObject* panel = shell::Panel(*popup);
  BuildMarks(window, button);
  BuildTabs(window, panel, twoWeeks);
  BuildPages(window, panel);
  BuildPlayAndClose(window, panel, playTarget, playMethod);
  BuildLoadingMessage(window, panel);
  BuildRankingPopup(window, root, twoWeeks);
  BuildVersionUp(window, root);
}

// All four kinds share the stage select object as play target, and the play method is left to the
// default of PlaceEventWindow.
void PlaceMapEventWindows(Header& header, StageSelectManager& manager, engine::GameObject* root) {
  engine::GameObject* play = manager.gameObject();
  auto* normal = PlaceEventWindow<EventRankingManager>("EventRankingManager", root, header.eventButton.get(), play);
  auto* weekly = PlaceEventWindow<WeeklyEventRankingManager>("WeeklyEventRankingManager", root,
                                                             header.weeklyEventButton.get(), play);
  auto* battle = PlaceEventWindow<BattleEventRankingManager>("BattleEventRankingManager", root,
                                                             header.battleEventButton.get(), play);
  auto* guild =
      PlaceEventWindow<GuildEventRankingManager>("GuildEventRankingManager", root, header.guildEventButton.get(), play);
  header.eventRankingManager = normal;
  header.weeklyEventRankingManager = weekly;
  header.battleEventRankingManager = battle;
  header.guildEventRankingManager = guild;
  // The element type is written out because the four pointers have different types and need
  // turning into EventWindow pointers. Each kind adds its event window and its ranking window,
  // eight entries in all; the version-up popups are not added.
  for (EventWindow* window : std::initializer_list<EventWindow*>{normal, weekly, battle, guild}) {
    manager.readyWindowList.push_back(window->eventWindow->window);
    manager.readyWindowList.push_back(window->rankingWindow->window);
  }
}

// The race has no header mark button and no second play receiver, so its play button calls only
// SetEventData. The rest of the function dresses that button and adds the popups that only the
// race has.
RaceRankingManager* PlaceCageRaceWindow(Header& header, engine::GameObject* root) {
  auto* race = PlaceEventWindow<RaceRankingManager>("RaceRankingManager", root, nullptr, nullptr, "");
  engine::GameObject* panel = shell::Panel(*race->eventWindow);
  // Works only after PlaceEventWindow has built the play button and set its collider.
  engine::GameObject* play = race->playEventButtonCollider->gameObject();
  race->playBackGround = play->GetComponent<ui::Sprite>();
  race->playLogo = shell::MakeSprite("Logo", play, {0, 8, -1}, "logo_race", 140, 40);
  race->labelRastNumber = shell::MakeLabel("RestNumber", play, {0, -22, -1}, 16);
  // A separate balloon on the panel: the shared baloon field stays null here because no header
  // button was given.
  race->raceBaloon = shell::MakeSprite("RaceBaloon", panel, {140, -200, -1}, "baloon", 140, 50)->gameObject();

  MessageWindow* ready = shell::MakePopup("RaceRedy", root, {0, 0, kWindowZ - 2}, "window_race_ready", 400, 420);
  engine::GameObject* frame = shell::Panel(*ready);
  const char* levels[] = {"Easy", "Normal", "Hard"};
  // The level name is used four times: in the object name, the sprite name, the PlayRace argument
  // and the text key, such as "RaceEasy". Renaming a level therefore touches all four. The buttons
  // stand at y 100, 0 and -100.
  for (int i = 0; i < 3; ++i) {
    TouchMessage* choice = shell::MakeTapButton(
        std::string(levels[i]) + "Button", frame, {0, 100 - 100.0f * static_cast<float>(i), -1},
        std::string("button_race_") + levels[i], 240, 72, race->gameObject(), "PlayRace", levels[i]);
    shell::MakeLabel("Label", choice->gameObject(), {0, 0, -1}, 24)
        ->SetText(LocalizationCustom::Get(std::string("Race") + levels[i], LocalizationCustom::LocalizeType::Button));
  }
  shell::MakeTapButton("CloseButton", frame, {170, 180, -1}, "button_close", 56, 56, ready->gameObject(), "Close");
  race->raceRedy = ready;

  MessageWindow* usedUp = shell::MakePopup("RaceDaily", root, {0, 0, kWindowZ - 2}, "window_text", 380, 220);
  usedUp->textMesh = shell::MakeMessageLabel("Text", shell::Panel(*usedUp), {0, 20, -1}, 340);
  // The text is looked up once, while the window is being built, and not each time the popup
  // opens.
  usedUp->textMesh->SetText(LocalizationCustom::Get("RaceDailyEnd", LocalizationCustom::LocalizeType::Normal));
  shell::MakeTapButton("OkButton", shell::Panel(*usedUp), {0, -70, -1}, "button_ok", 120, 50, usedUp->gameObject(),
                       "Close");
  race->raceDaily = usedUp;

  // The dress-up view's race button; the header shows it there while the race is switched on.
  header.raceButton = shell::MakeTapButton("RaceButton", root, {-shell::HubSideX(72), -250, 0}, "button_race", 72, 72,
                                           header.gameObject(), "OpenRaceWindow")
                          ->gameObject();
  header.raceRankingManager = race;
  return race;
}

// The guild window gets its header marks but no play target, so its play button sends only
// SetEventData. The race window is reached through the header field that PlaceCageRaceWindow sets,
// so its return value is not needed here.
void PlaceCageEventWindows(Header& header, engine::GameObject* root) {
  header.guildEventRankingManager = PlaceEventWindow<GuildEventRankingManager>(
      "GuildEventRankingManager", root, header.guildEventButton.get(), nullptr, "");
  PlaceCageRaceWindow(header, root);
}

}  // namespace online
