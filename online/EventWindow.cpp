/*
 * Runs an event window from the server check to the start of play. Start first puts the window in
 * the no-event state, then sends the check; a usable reply fills eventInfoDto, unlocks the header
 * button, lets the kind apply its own settings and opens the reward tab. SetEventData later copies
 * the prepared stage values into the stage classes' statics. Tabs and requests share one message
 * box, which Update closes on a touch. Buttons reach the methods by the names in Messages.
 */
#include "online/EventWindow.h"

#include "cage/CageManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/Event1StageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"
#include "ui/Panel.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

// Width comes from eventState02 and height from eventState01. The small-board rule needs both
// sizes to have been in range: 2x2 becomes 3x3, 2x5 stays as it is, and 0x2 becomes 9x2.
EventWindow::Board EventWindow::ClampBoard(const EventRecord& record) {
  Board board{record.eventState02, record.eventState01, record.eventState03, record.eventState04};
  const bool widthIn = board.width >= 1 && board.width <= 9;
  const bool heightIn = board.height >= 1 && board.height <= 9;
  if (!widthIn) board.width = 9;
  if (!heightIn) board.height = 9;
  if (widthIn && heightIn && board.width <= 2 && board.height <= 2) board.width = board.height = 3;
  if (board.time < 2) board.time = 60;
  if (board.colours < 3 || board.colours > 5) board.colours = 5;
  return board;
}

bool EventWindow::SetsUpHere() const {
  return engine::SceneManager::GetActiveScene().name != "Cage" && WorldManager::worldMode != WorldManager::Mode::Event1;
}

// ---------------------------------------------------------------- set-up and the event check

void EventWindow::Start() {
  if (!SetsUpHere()) return;
  if (panel) {
    if (ui::Panel* clip = panel->GetComponent<ui::Panel>()) clipOffset = clip->clipOffset;
  }
  // Null means no request has failed: the window starts locked and without an event until a reply
  // says otherwise, and the start-open flag is left alone.
  CheckEventFailure(nullptr);
  if (MakesCheck()) CheckEvent();
  StartTab();
  CloseMessageWindow();
  ShowLevelLock();
}

// With a levelLock of 6, a new user at level 5 sees the lock and one at level 6 does not. Without
// save data, or with newUser other than 1, the lock is hidden.
void EventWindow::ShowLevelLock() {
  const SaveData::Data* data = SaveData::LiveData();
  toolkit::SetShown(eventButtonLevelLockSprite,
                    data != nullptr && data->newUser == 1 && data->level < family().levelLock);
}

// Both callbacks hold a Ref and test it before use, because the reply may come after this window
// is gone.
void EventWindow::CheckEvent() {
  engine::Ref<EventWindow> self(this);
  Operation op = RequestCheck(
      [self](JsonOperation& jo) {
        if (self) self->CheckEventSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->CheckEventFailure(&jo);
      });
  if (!op) Debug::LogWarning(std::string(family().name) + ": the event check could not be sent");
}

// Statics holds references, so writing through the local copy changes the kind's run-long values.
// EventIdTemp is left alone on purpose of the cache test in CheckEventSuccess, which compares the
// next event with it.
void EventWindow::EnterNoEvent() {
  Statics s = statics();
  s.CurrentScore = 0;
  s.EventId = -1;
  stageEventFlag = false;
  eventPlayLock = true;
  toolkit::SetShown(eventButtonLockSprite, true);
  eventButtonCollider = false;
  toolkit::SetShown(baloon, false);
  toolkit::SetShown(finger, false);
}

// A non-null operation is a failed request and also clears the header's start-open flag. Null is
// passed at set-up and for replies that bring no usable event.
void EventWindow::CheckEventFailure(JsonOperation* jo) {
  if (jo != nullptr) {
    if (bool* startOpen = startOpenFlag()) *startOpen = false;
  }
  EnterNoEvent();
}

void EventWindow::CheckEventSuccess(JsonOperation& jo) {
  const std::optional<CheckReply> reply = ReadCheck(jo);
  if (!reply) {
    Debug::LogWarning(std::string(family().name) + ": the event check's reply does not read");
    CheckEventFailure(nullptr);
    return;
  }
  // Set as soon as a reply reads, even if it names no event, so LoadWebDataInformationSuccess can
  // tell "no event" from "no answer yet".
  checkReplyHeld = true;
  eventInfoDto.reset();
  stageEventFlag = false;
  accumulationEventFlag = false;
  if (!reply->record) {
    CheckEventFailure(nullptr);
    return;
  }
  eventInfoDto = reply->record;
  if (eventInfoDto->activeFlag < 1 || !AcceptsKind(eventInfoDto->rankingType02)) {
    CheckEventFailure(nullptr);
    return;
  }
  Statics s = statics();
  // The cached rewards and rankings belong to EventIdTemp. If event 7 is followed by a check
  // without an event and then by 7 again, the caches are kept; event 8 drops them.
  if (eventInfoDto->eventId != s.EventIdTemp) {
    DropRewards();
    DropRankings();
    s.EventIdTemp = eventInfoDto->eventId;
  }
  s.EventId = s.EventIdTemp;
  toolkit::SetShown(eventButtonLockSprite, false);
  eventButtonCollider = true;
  // The header button is open at this point, but play stays locked while isTtlStart is 0, so the
  // window can be read before the event can be played.
  eventPlayLock = reply->isTtlStart == 0;
  SetPlayButton(eventPlayLock);
  if (finger) finger->SetActive(FingerPrefs::GetFingerPrefsKey(family().finger));
  // The balloon gives way to the level lock and the finger, so the finger has to be set before
  // this test.
  if (CageManager::CatTutorialFlag() && !eventPlayLock && !Shown(eventButtonLevelLockSprite) && !Shown(finger) &&
      reply->isSunday == 1) {
    toolkit::SetShown(baloon, true);
  }
  // The kind applies its settings before the reward tab is opened, since the tab's loading starts
  // at once.
  ApplyEvent(*reply);
  SwitchTab("Gift");
}

// The lock picture, the breathing movement and the collider change together, so a locked button
// neither moves nor takes taps.
void EventWindow::SetPlayButton(bool locked) {
  toolkit::SetShown(playEventButtonLock, locked);
  if (playEventButtonBreathMove) playEventButtonBreathMove->SetEnabled(!locked);
  if (playEventButtonCollider) playEventButtonCollider->SetEnabled(!locked);
}

// Reads eventInfoDto without a test, so it may run only while a record is held, as it is when
// CheckEventSuccess calls ApplyEvent.
void EventWindow::ApplyEndlessBoard() {
  const Board board = ClampBoard(*eventInfoDto);
  eventStageWidth = board.width;
  eventStageHeight = board.height;
  eventStageTime = board.time;
  eventBlockColorTotal = board.colours;
  toolkit::SetShown(rankingButton, true);
}

// ---------------------------------------------------------------- play, close, the store link

void EventWindow::WriteBaloonFlag(bool value, const char* key, int32_t eventId) {
  // False writes nothing, so an id stored earlier under the key remains.
  if (value) engine::Prefs::SetInt(key, eventId);
}

// Hands the chosen event to the stage flow. A map event passes its data number; any other event
// passes the board prepared earlier. StageEventFlag is written in both branches so that no value
// from a former play remains.
void EventWindow::SetEventData() {
  WriteBaloonFlag(true, family().baloonFlagKey, statics().EventId);
  if (stageEventFlag) {
    Event1StageData::EventDataNo = eventDataNo;
    StageSelectManager::StageEventFlag = true;
  } else {
    StageModeManager::AccumulationEventFlag = accumulationEventFlag;
    // The call takes height before width, the reverse of the order in Board.
    StageData::SetEventStageData(eventBlockColorTotal, eventStageTime, eventStageHeight, eventStageWidth);
    StageSelectManager::StageEventFlag = false;
  }
  SetKindFlags();
}

void EventWindow::CloseEventWindow() {
  if (eventWindow) eventWindow->Close();
  StageData::SetEndlessEventFlag(false);
}

void EventWindow::SendAppMarket() {
  const std::string& url = EventRankingManager::MarketURL;
  // Only a store page or a secure web page is opened; anything else the server sends is refused.
  if (url.rfind("market://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Debug::LogWarning("EventWindow: the store link is not a store or https link; not opened");
    return;
  }
  engine::Application::OpenURL(url);
}

// ---------------------------------------------------------------- tabs and the How-to page

void EventWindow::StartTab() {
  if (rewardIndexOriginal) rewardIndexOriginal->gameObject()->SetActive(false);
}

// The names are the arguments of the tab buttons. HowTo and Gift do nothing when already selected;
// Star has no such test and goes through InitPanel each time. Unknown names are ignored.
void EventWindow::SwitchTab(std::string tabName) {
  if (tabName == "HowTo") {
    if (tabMode == TabMode::HowTo) return;
    tabMode = TabMode::HowTo;
    hideOtherTab(TabMode::HowTo);
    // Null serves here because the page is filled from the record already held, without a new
    // request.
    LoadWebDataInformationSuccess(nullptr);
  } else if (tabName == "Star") {
    InitPanel();
    LoadWebDataStar();
  } else if (tabName == "Gift") {
    if (tabMode == TabMode::Gift) return;
    tabMode = TabMode::Gift;
    hideOtherTab(TabMode::Gift);
    LoadWebDataReward();
  }
}

// Tints the tabs and hides the pages that were not chosen. It does not show the chosen page; the
// loading steps do that once there is something to show.
void EventWindow::hideOtherTab(TabMode mainObject) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  auto tint = [](const engine::Ref<ui::Sprite>& sprite, const engine::Color& colour) {
    if (sprite) sprite->SetColor(colour);
  };
  const bool howTo = mainObject == TabMode::HowTo;
  tint(howToTabSprite, howTo ? engine::Color::white() : grey);
  tint(howToTabLabelSprite, howTo ? engine::Color::white() : grey);
  if (!howTo) toolkit::SetShown(informationWindow, false);
  if (mainObject != TabMode::Star && rankingWindow) rankingWindow->Close();
  const bool gift = mainObject == TabMode::Gift;
  tint(giftTabSprite, gift ? engine::Color::white() : grey);
  tint(giftTabLabelSprite, gift ? engine::Color::white() : grey);
  if (!gift) toolkit::SetShown(rewardWindow, false);
}

void EventWindow::LoadWebDataInformation() {
  engine::Ref<EventWindow> self(this);
  Operation op = RequestCheck(
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataInformationSuccess(&jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataInformationFailure(&jo);
      });
  // A kind without a server family has nothing to wait for, so no loading message is left open.
  if (op) OpenMessageWindow("Loading...", true);
}

void EventWindow::LoadWebDataInformationSuccess(JsonOperation*) {
  if (!checkReplyHeld) return;
  // Closed before the record is tested, so the loading message also goes away when there is no
  // event.
  CloseMessageWindow();
  if (!eventInfoDto) return;
  SetHowToLabel();
  toolkit::SetShown(informationWindow, true);
}

void EventWindow::LoadWebDataInformationFailure(JsonOperation*) {
  OpenMessageWindow("Network error", false);
  SwitchTab("HowTo");
}

void EventWindow::SetHowToLabel() {
  if (!eventInfoDto || !informationLabel) return;
  const EventRecord& e = *eventInfoDto;
  const bool jp = LocalizationCustom::Japanese(Localize::Normal);
  // Japanese text uses the plain period fields. English text uses them too, unless the family sets
  // englishPeriod.
  const bool englishPeriod = !jp && family().englishPeriod;
  auto section = [&](const std::string& jpTitle, const std::string& enTitle, const std::string& jpText,
                     const std::string& enText) {
    const std::string& body = jp ? jpText : enText;
    // An empty body drops its title as well and leaves only the blank line.
    return (body.empty() ? std::string() : (jp ? jpTitle : enTitle) + body) + "\n\n";
  };
  std::string text = jp ? e.eventName : e.eventNameEn;
  text += jp ? "\n\n◆イベント期間:\n" : "\n\nEvent period:\n";
  text += englishPeriod ? e.ttlStartDatetimeEn : e.ttlStartDatetime;
  text += " ～ ";
  text += englishPeriod ? e.ttlEndDatetimeEn : e.ttlEndDatetime;
  text += "\n\n";
  text += section("◆説明:\n", "◆Information:\n", e.description01, e.description01En);
  text += section("◆ルール:\n", "◆Rule:\n", e.description02, e.description02En);
  text += section("◆注意事項:\n", "◆Notes:\n", e.description03, e.description03En);
  informationLabel->SetText(text);
}

// ---------------------------------------------------------------- loading message and the frame

void EventWindow::OpenMessageWindow(const std::string& message, bool fillterFlag) {
  // The frame is kept so that UpdateMessageWindow can skip the release that opened the message.
  // With the filter on, the message waits for code to close it; with it off, the next touch closes
  // it.
  messageShownFrame = engine::Time::frameCount();
  toolkit::SetShown(messageWindow, true);
  toolkit::SetShown(touchFillter, fillterFlag);
  if (messageText) messageText->SetText(message);
}

// The filter's own flag is set back to active, which is the resting state: UpdateMessageWindow
// then returns early until a message opens without the filter.
void EventWindow::CloseMessageWindow() {
  toolkit::SetShown(messageWindow, false);
  toolkit::SetShown(touchFillter, true);
}

void EventWindow::UpdateMessageWindow() {
  // The release of the tap that opened the message (a tab's) is not the next touch it waits for.
  if (!touchFillter || touchFillter->activeSelf() || engine::Time::frameCount() == messageShownFrame) return;
  // Either a mouse release or an ended touch counts, so both kinds of input close the message.
  bool released = engine::Input::GetMouseButtonUp(0);
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::Ended) released = true;
  }
  if (released) CloseMessageWindow();
}

void EventWindow::UpdateEventButton() {
  if (Shown(baloon) && baloonLabel)
    baloonLabel->SetText(LocalizationCustom::Get(family().balloonText, Localize::Normal));
  if (eventWindow && eventWindow->openFlag() && versionUpFlag) {
    // Cleared before opening, so the popup opens once for each time the flag is set, and not
    // before the event window itself is open.
    versionUpFlag = false;
    if (versionUpWindow) versionUpWindow->Open();
  }
}

void EventWindow::Update() {
  UpdateMessageWindow();
  UpdateEventButton();
  Switch();
}

const engine::MessageTable& EventWindow::Messages() const {
  using W = EventWindow;
  // Buttons send these names as text, so a renamed entry must be changed in the scene builder too.
  // The cast picks the SetRanking overload without a parameter, and virtual entries such as
  // SetEventData still reach the kind's override.
  static const engine::MessageTable table({{"SwitchTab", &W::SwitchTab},
                                           {"SetRanking", static_cast<void (W::*)()>(&W::SetRanking)},
                                           {"SetRankingThisWeek", &W::SetRankingThisWeek},
                                           {"SetRankingLastWeek", &W::SetRankingLastWeek},
                                           {"SetRankingWeek", &W::SetRankingWeek},
                                           {"SetEventData", &W::SetEventData},
                                           {"CloseEventWindow", &W::CloseEventWindow},
                                           {"SendAppMarket", &W::SendAppMarket},
                                           {"StartMessageWindow", &W::StartMessageWindow},
                                           {"LoadWebDataInformation", &W::LoadWebDataInformation}},
                                          Component::Messages());
  return table;
}
