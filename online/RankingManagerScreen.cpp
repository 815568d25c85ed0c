// The leaderboards screen: opening a board from its cache or the server, the own place and
// value, the list of at most 20 recycled rows, the Star and World tabs and the stroke boards'
// kind and period.

#include <algorithm>

#include "cage/TrainingLevelManager.h"
#include "engine/Input.h"
#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/RowRecycling.h"
#include "playerdata/SaveData.h"
#include "shell/AndroidBackButtonCustom.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::Post;
using Quillmarsh::Json::URL;

// A missing object counts as hidden. Otherwise the object's own active flag decides, whatever the
// state of its parents.
bool ScreenShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// The event star board in the leaderboards' own form: one entry per row position.
std::shared_ptr<RankingManager::RankList> FromEventBoard(const RankingManager::RankListEvent& reply) {
  // The null result reaches LoadWebDataSuccess, which treats it as a failed load, so an event
  // reply without rows ends in the error message and not in an empty list.
  if (!reply.EventUserRankDtoList || reply.EventUserRankDtoList->empty()) return nullptr;
  auto board = std::make_shared<RankingManager::RankList>();
  for (const auto& row : *reply.EventUserRankDtoList) {
    if (!row) {
      // The gap is kept as an empty entry, because a row's place is later worked out from its
      // index. Dropping it would move every following player up by one.
      board->rankList.emplace_back();
      continue;
    }
    board->rankList.push_back(RankingManager::RankList::Rank{row->userRank, row->userValue, row->userValue2,
                                                             row->userName, row->countryCode, row->updateDatetime});
  }
  if (reply.SelfUserRankDto) {
    board->selfRank = reply.SelfUserRankDto->userRank;
    board->selfScore = reply.SelfUserRankDto->userValue;
    board->selfScore2 = reply.SelfUserRankDto->userValue2;
  } else {
    // A value of -1 makes SetRankingData take its branch for a player without a place.
    board->selfRank = -1;
  }
  return board;
}

}  // namespace

// ---------------------------------------------------------------- set-up and the frame

void RankingManager::Start() {
  toolkit::SetShown(offsetObject, false);
  if (panel) {
    // LoadRanking rewrites the panel's clip on each open. It starts from these saved values, so
    // the shrinking done for a stroke board does not add up over several opens.
    clipOffset = panel->clipOffset;
    baseClipRegion = panel->baseClipRegion;
  }
  CloseMessageWindow();
  // Both calls check for themselves whether there is something to send: the first looks at the
  // world mode and whether that world's total was already acknowledged, the second at the active
  // scene.
  InitSetScoreNewVersion();
  InitSetScoreCageLevel();
}

void RankingManager::Update() {
  // Read before the visibility is updated below, so the flag holds the state the previous frame
  // left. In the frame where Escape closes the window it is therefore still true.
  AndroidBackButtonCustom::NormalRankingFlag = ScreenShown(offsetObject);
  MessageWindow* window = messageWindowPanel.get();
  // Taken before Escape is handled. The closing frame still runs the open branch, and the offset
  // object is hidden by a later update that finds the window inactive.
  const bool open = window != nullptr && window->GetWindowActiveInHierarchy();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && open) window->Close();
  if (!open) {
    toolkit::SetShown(offsetObject, false);
  } else {
    toolkit::SetShown(offsetObject, true);
    Switch();
  }
}

// Returns the cache slot, not the board. A null pointer means that the world has no board, while a
// slot holding null means that the board has not been loaded. The flags come before the world
// mode, so the world's star board is chosen only when all three are false.
RankingManager::Board* RankingManager::CurrentBoard() const {
  if (badgeFlag) return &badgeRankList;
  if (strokeFlag) return StrokeRankList();
  if (cageLevelFlag) return &CageLevelRankList;
  switch (WorldManager::worldMode) {
    case WorldManager::Mode::Normal: return &normalRankList;
    case WorldManager::Mode::Difficult: return &difficultRankList;
    case WorldManager::Mode::Event1: return &eventRankList;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- opening a board

void RankingManager::SetStrokeRanking() {
  // A loading or error message blocks a new open until it is gone. Otherwise the flags that choose
  // the slot could change while a reply is on its way.
  if (ScreenShown(messageWindow)) return;
  LoadRanking(false, true, false);
}

void RankingManager::SetCageLevelRanking() {
  if (ScreenShown(messageWindow)) return;
  LoadRanking(false, false, true);
}

void RankingManager::LoadRanking(bool badge, bool stroke, bool cageLevel) {
  // touchFlag lets one open run at a time. It is freed by SetRankingData, by LoadWebDataFailure
  // and by the paths that send no request, so a new way out of loading must free it too or no
  // board can be opened again.
  if (touchFlag) return;
  touchFlag = true;
  badgeFlag = badge;
  strokeFlag = stroke;
  cageLevelFlag = cageLevel;
  toolkit::SetShown(strokeRankingButton, strokeFlag);
  if (strokeFlag) {
    const engine::Color white = engine::Color::white();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // The chosen kind is drawn in white and the other in half grey, label and background alike.
    const bool stroking = strokeType == StrokeType::Stroke;
    if (strokeButtonLabel) strokeButtonLabel->SetColor(stroking ? white : grey);
    if (strokeButtonBackground) strokeButtonBackground->SetColor(stroking ? white : grey);
    if (eatButtonLabel) eatButtonLabel->SetColor(stroking ? grey : white);
    if (eatButtonBackground) eatButtonBackground->SetColor(stroking ? grey : white);
  }
  if (tabOffset) tabOffset->transform().SetLocalPosition({0, strokeFlag ? -StrokeTabOffset : 0, 0});
  Board* board = CurrentBoard();
  // An empty slot needs no age check because it has to be loaded anyway. successTime is shared by
  // the boards and holds the time of the last usable reply. Once it is more than reloadTime
  // seconds old, the cached world, badge and cage boards are dropped along with the stroke board
  // now selected.
  if (board != nullptr && *board && engine::Clocks::LocalNow().TotalSecondsSince(successTime) > reloadTime) {
    badgeRankList.reset();
    normalRankList.reset();
    eventRankList.reset();
    difficultRankList.reset();
    CageLevelRankList.reset();
    if (Board* stroke = StrokeRankList()) stroke->reset();
  }
  // The recycling state has to agree with the panel, which goes back to its start below, and with
  // the rows, which are built again from the first entry.
  topIndex = 0;
  oldPnaelPosition = {0, 0, 0};
  if (ui::Panel* clip = panel.get()) {
    ui::ClipRegion region = baseClipRegion;
    if (strokeFlag) {
      // Moving the centre by half the offset while cutting the height by all of it keeps the upper
      // edge in place and raises the lower one. With centre 0, height 400 and an offset of 40, the
      // range -200 to 200 becomes -160 to 200.
      region.center.y += StrokeTabOffset / 2;
      region.size.y -= StrokeTabOffset;
    }
    clip->baseClipRegion = region;
    // Position and clip offset are restored together. Resetting just one would leave the visible
    // area shifted against the rows.
    clip->transform().SetLocalPosition({0, 0, 0});
    clip->clipOffset = clipOffset;
  }
  if (starRankingFlag) LoadWebDataStar();
  else LoadWebData();
}

void RankingManager::LoadWebDataStar() {
  Board* board = CurrentBoard();
  // A cached board is shown at once without a request. LoadRanking has already dropped it if it
  // was too old.
  if (board != nullptr && *board) {
    SetRankingData();
    return;
  }
  std::string url;
  // Names and values alternate in this flat list, so each addition must be a whole pair.
  Quillmarsh::Json::JsonOperation::Pairs pairs{Post::DeviceID, Global::deviceId};
  bool eventFormat = false;
  if (strokeFlag) {
    url = URL::LoadNadeEsaRank();
    // The server's category is the enum value plus one, so a strokeType of value 1 is sent as
    // category 2. The date type is sent unchanged.
    pairs.insert(pairs.end(), {Post::CategoryId, std::to_string(static_cast<int32_t>(strokeType) + 1), "date_type",
                               std::to_string(static_cast<int32_t>(dateType))});
  } else if (cageLevelFlag) {
    url = URL::LoadUserRank2();
    pairs.insert(pairs.end(), {Post::CategoryId, "3"});
  } else if (WorldManager::worldMode == WorldManager::Mode::Normal ||
             WorldManager::worldMode == WorldManager::Mode::Difficult) {
    url = URL::LoadUserRank2();
    // The same category numbers are used when the scores are uploaded: 2 for the normal world, 1
    // for the difficult one and 3 for the cage level. Both sides must change together.
    pairs.insert(pairs.end(), {Post::CategoryId, WorldManager::worldMode == WorldManager::Mode::Normal ? "2" : "1"});
  } else if (WorldManager::worldMode == WorldManager::Mode::Event1) {
    // Without an event there is nothing to ask for, so the open ends as a failure, which also
    // frees touchFlag.
    if (EventRankingManager::EventId < 0) {
      LoadWebDataFailure();
      return;
    }
    url = URL::LoadEventUserRank();
    pairs.insert(pairs.end(), {Post::EventId, std::to_string(EventRankingManager::EventId), Post::TypeId, "12"});
    // The event reply has its own layout. The flag travels with the callback, so the reply is
    // parsed by the request that was made and not by the world mode at that later moment.
    eventFormat = true;
  } else {
    touchFlag = false;  // no board for this world; the next open is taken
    return;
  }
  // The reply may arrive after the screen has been destroyed, so both callbacks test this
  // reference before they use it.
  engine::Ref<RankingManager> self(this);
  auto op = JsonManager::Create(
      url,
      [self, eventFormat](JsonOperation& jo) {
        if (self) self->LoadWebDataSuccess(jo, eventFormat);
      },
      [self](JsonOperation&) {
        if (self) self->LoadWebDataFailure();
      },
      nullptr, pairs);
  // A request that is never started calls neither callback, so the failure has to be reported here
  // to release touchFlag.
  if (!op || op->manager() == nullptr) {
    LoadWebDataFailure();
    return;
  }
  op->Start();
  OpenMessageWindow("Loading...", true);
}

void RankingManager::LoadWebData() {
  Board* board = CurrentBoard();
  if (board != nullptr && *board) {
    SetRankingData();
    return;
  }
  OpenMessageWindow("Loading...", true);
  // Nothing was asked for, so nothing will end this open: it ends here, and once the player has
  // closed the message another board can be opened.
  touchFlag = false;
}

void RankingManager::LoadWebDataSuccess(JsonOperation& jo, bool eventFormat) {
  Board result;
  if (eventFormat) {
    if (auto reply = jo.GetJson<RankListEvent>()) result = FromEventBoard(*reply);
  } else {
    result = jo.GetJson<RankList>();
  }
  // A null result is stored as well. The slot then stays empty and the next open asks the server
  // again, while successTime keeps its earlier value.
  if (Board* board = CurrentBoard()) *board = result;
  if (!result) {
    Debug::LogWarning("RankingManager: the board's reply holds no board");
    LoadWebDataFailure();
    return;
  }
  successTime = engine::Clocks::LocalNow();
  SetRankingData();
}

void RankingManager::LoadWebDataFailure() {
  touchFlag = false;
  // The window is opened too, because a load can fail before any board has been shown and the
  // message lies inside it. The filter stays off, as no reply is awaited.
  if (messageWindowPanel) messageWindowPanel->Open();
  OpenMessageWindow("Network error", false);
}

// ---------------------------------------------------------------- showing a board

void RankingManager::SetRankingData() {
  // Cached and fresh boards both end their open here. The lock is released before the early
  // return, so a missing board cannot leave it set.
  touchFlag = false;
  Board* slot = CurrentBoard();
  if (slot == nullptr || !*slot) return;
  RankList& board = **slot;
  selfRank = board.selfRank;
  const auto text = [](const char* key) { return LocalizationCustom::Get(key, LocalizeType::Normal); };
  if (reloadLabel) reloadLabel->SetText(text("462") + "10" + text("463"));
  const int32_t stars = WorldManager::getStageStarsNum();
  if (starRankingFlag) {
    if (selfRankLabel) {
      // A place is shown only for a positive rank together with at least one stage star, whichever
      // board is open. Rank 12 with 30 stars shows 12, while rank 12 with no stars shows the text
      // for no place.
      selfRankLabel->SetText(selfRank <= 0 || stars <= 0
                                 ? GetRankText() + text("462") + " : " + rankingColor + text("466")
                                 : GetRankText() + text("625") + " : " + rankingColor + std::to_string(selfRank) +
                                       text("465"));
    }
    toolkit::SetShown(selfRankGameObject, true);
  }
  if (board.selfScore < 0) board.selfScore = 0;
  int32_t own = 0;
  if (badgeFlag) {
    own = board.selfScore;
    // The badge count is only ever raised, and never beyond the badges there are.
    SaveData* save = SaveData::instance.get();
    // If both values are within BadgeMax, a reply of 8 raises a stored 5 to 8, while a reply of 3
    // leaves the 5 alone.
    if (save != nullptr && own > 0 && own > save->data.badgeNum && own <= BadgeMax) {
      save->data.badgeNum = own;
    }
  } else if (strokeFlag) {
    own = board.selfScore;
  } else if (cageLevelFlag) {
    // The cage level and the star total come from the local game state, not from the reply, so
    // they can be ahead of what the server has stored.
    own = GetCageLevel();
  } else {
    own = stars;
  }
  if (selfScoreLabel) selfScoreLabel->SetText(std::to_string(std::max(own, 0)));
  CreateIndexList();
  CloseMessageWindow();
  if (messageWindowPanel) messageWindowPanel->Open();
  const int32_t date = static_cast<int32_t>(dateType);
  // The three date types form a ring, and these labels must name the same neighbours that
  // SetRankingPrev and SetRankingNext select.
  if (prevLabel) prevLabel->SetText(GetDateText(static_cast<DateType>((date + 2) % 3), LocalizeType::Button));
  if (nextLabel) nextLabel->SetText(GetDateText(static_cast<DateType>((date + 1) % 3), LocalizeType::Button));
}

// Fills one row widget, both when the list is built and when scrolling gives the widget a new
// entry. The position counts from 0, and the place shown is derived from it, not from the rank in
// the reply.
void RankingManager::FillIndex(RankingIndex& index, const RankList::Rank& row, int32_t position) const {
  const bool starBoard = !badgeFlag && !strokeFlag && !cageLevelFlag;
  const std::string prefix = starRankingFlag ? "★" : "";
  const std::string suffix = strokeFlag ? GetStrokeTypeText(0) : "";
  if (index.playerName) index.playerName->SetText(row.userName);
  if (index.rank) index.rank->SetText(std::to_string(position + 1) + "th");
  if (index.date) index.date->SetText(row.insertTime);
  // On the Star tab 120 points read as "★120". A stroke board drops the star and puts the name of
  // its kind after the number.
  if (index.point) index.point->SetText((strokeFlag ? "" : prefix) + std::to_string(row.point) + suffix);
  if (index.stage) {
    index.stage->SetText(std::to_string(row.point2) + " STAGE");
    // The label is hidden through its alpha and set again on each fill, since a recycled widget
    // may go from an entry with a stage to one without.
    index.stage->SetAlpha(starBoard && row.point2 > 0 ? 1.0f : 0.0f);
  }
  if (index.country) index.country->SetText(row.countryCode);
  if (index.countrySprite) index.countrySprite->SetSpriteName(RankingIndex::FlagSprite(row.countryCode));
}

void RankingManager::CreateIndexList() {
  for (const engine::Ref<RankingIndex>& index : indexList) {
    if (index) engine::GameObject::Destroy(index->gameObject());
  }
  // Emptied before the early return below, so that Switch finds no destroyed rows when there is no
  // board to show.
  indexList.clear();
  Board* slot = CurrentBoard();
  RankingIndex* original = indexOriginal.get();
  if (slot == nullptr || !*slot || original == nullptr) return;
  const RankList& board = **slot;
  engine::GameObject* source = original->gameObject();
  // The template is switched on while it is copied, so that the copies start out active, and
  // hidden again after the loop.
  source->SetActive(true);
  const engine::Vector3 at = source->transform().localPosition();
  // A board longer than indexMax gets only indexMax widgets, and Switch reuses them for the
  // remaining entries. A board of 7 entries gets at most 7.
  const int32_t count = std::min(static_cast<int32_t>(board.rankList.size()), indexMax);
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent(), "Index_" + std::to_string(i));
    copy->transform().SetLocalScale(source->transform().localScale());
    copy->transform().SetLocalPosition({at.x, at.y + indexHeight * static_cast<float>(i), at.z});
    RankingIndex* index = copy->GetComponent<RankingIndex>();
    indexList.emplace_back(index);
    const std::optional<RankList::Rank>& row = board.rankList[static_cast<size_t>(i)];
    // A row with a negative value is left empty.
    if (row && row->point >= 0) {
      FillIndex(*index, *row, i);
    } else {
      for (ui::Label* label : {index->playerName.get(), index->rank.get(), index->date.get(), index->point.get(),
                               index->stage.get(), index->country.get()}) {
        if (label != nullptr) label->SetText("");
      }
    }
  }
  source->SetActive(false);
}

void RankingManager::Switch() {
  Board* slot = CurrentBoard();
  if (slot == nullptr || !*slot || (*slot)->rankList.empty() || indexList.empty()) return;
  const RankList& board = **slot;
  std::vector<engine::GameObject*> widgets;
  for (const engine::Ref<RankingIndex>& index : indexList) {
    // The recycling step needs the complete set of widgets in order, so one lost row skips the
    // whole step.
    if (!index) return;
    widgets.push_back(index->gameObject());
  }
  const RowRecycling recycling{panel ? panel->gameObject() : nullptr, limitTop.get(), limitBottom.get(), offset};
  recycling.Step(widgets, static_cast<int32_t>(board.rankList.size()), oldPnaelPosition, topIndex,
                 [&](engine::GameObject& widget, int32_t row) {
                   // The row number indexes the board directly and must lie between 0 and one less
                   // than the size passed to Step.
                   const std::optional<RankList::Rank>& entry = board.rankList[static_cast<size_t>(row)];
                   if (entry && entry->point >= 0) FillIndex(*widget.GetComponent<RankingIndex>(), *entry, row);
                 });
}

// ---------------------------------------------------------------- tabs, stroke boards, texts

void RankingManager::SwitchTab(std::string tabName) {
  // Tapping the tab that is already open does nothing. Any other name passes both tests and just
  // refreshes the filters and the board for the current tab, which StartTab relies on when it
  // passes an empty name.
  if (tabName == "Star") {
    if (starRankingFlag) return;
    starRankingFlag = true;
  } else if (tabName == "World") {
    if (!starRankingFlag) return;
    starRankingFlag = false;
  }
  // A filter covers the tab that is not selected, so the star filter is shown while World is open
  // and the other way round.
  toolkit::SetShown(starFilter, !starRankingFlag);
  toolkit::SetShown(worldFilter, starRankingFlag);
  toolkit::SetShown(periodGameobject, !starRankingFlag);
  if (!starRankingFlag) toolkit::SetShown(selfRankGameObject, false);
  const bool world = !starRankingFlag;
  // A period's filter is removed only while that period is selected on the World tab. With Today
  // selected there, yesterday and all stay covered.
  toolkit::SetShown(yesterdayFilter, !(world && period == Period::Yesterday));
  toolkit::SetShown(todayFilter, !(world && period == Period::Today));
  toolkit::SetShown(allFillter, !(world && period == Period::All));
  // The badge, stroke and cage flags are not touched, so changing the tab keeps the kind of board
  // that was open.
  if (starRankingFlag) LoadWebDataStar();
  else LoadWebData();
}

void RankingManager::StartTab() {
  period = Period::Today;
  SwitchTab("");
}

void RankingManager::ChangeStrokeType() {
  strokeType = strokeType == StrokeType::Stroke ? StrokeType::Eat : StrokeType::Stroke;
  SetStrokeRanking();
}

void RankingManager::ChangeStrokeType(StrokeType strokeTypeData) {
  // Tapping the kind already shown starts no new load.
  if (strokeType == strokeTypeData) return;
  strokeType = strokeTypeData;
  SetStrokeRanking();
}

void RankingManager::SetRankingNext() {
  dateType = static_cast<DateType>((static_cast<int32_t>(dateType) + 1) % 3);
  SetStrokeRanking();
}

void RankingManager::SetRankingPrev() {
  // Adding 2 steps back by one without going below zero: from 0 it gives 2, and from 2 it gives 4
  // % 3 = 1.
  dateType = static_cast<DateType>((static_cast<int32_t>(dateType) + 2) % 3);
  SetStrokeRanking();
}

void RankingManager::CloseMessageWindow() {
  // In the built scene the filter is a child of the message window, so switching it on here holds
  // no taps while the message is hidden.
  toolkit::SetShown(messageWindow, false);
  toolkit::SetShown(touchFillter, true);
}

void RankingManager::OpenMessageWindow(const std::string& message, bool fillterFlag) {
  toolkit::SetShown(messageWindow, true);
  toolkit::SetShown(touchFillter, fillterFlag);
  if (messageText) messageText->SetText(message);
}

void RankingManager::TouchBackButton() {
  SceneManager2::Load(stageSelectToRankingFlag ? "StageSelect000" : "ModeSelect");
}

std::string RankingManager::GetDateText(DateType type, LocalizeType localizeType) {
  switch (type) {
    case DateType::Today: return LocalizationCustom::Get("280", localizeType);
    case DateType::Yesterday: return LocalizationCustom::Get("281", localizeType);
    case DateType::OneWeek: return LocalizationCustom::Get("282", localizeType);
    default: return "";
  }
}

std::string RankingManager::GetRankText() const {
  // A stroke board names its date range in front of the own place, while the other boards share
  // one fixed text.
  return strokeFlag ? GetDateText(dateType, LocalizeType::Normal)
                    : LocalizationCustom::Get("283", LocalizeType::Normal);
}

std::string RankingManager::GetStrokeTypeText(int32_t offsetValue) const {
  if (strokeType == StrokeType::Max) return "";
  // The second modulo keeps the result at 0 or 1 for negative offsets as well. An offset of -1
  // with a kind of value 0 gives -1, then 1 after adding 2, and stays 1.
  const int32_t kind = ((offsetValue + static_cast<int32_t>(strokeType)) % 2 + 2) % 2;
  return LocalizationCustom::Get(kind == 1 ? "56" : "57", LocalizeType::Button);
}

int32_t RankingManager::GetCageLevel() { return TrainingLevelManager::ChangeLevelNum(); }

const engine::MessageTable& RankingManager::Messages() const {
  using R = RankingManager;
  // Buttons reach these methods by name, so each key must match the string given when the button
  // is built. The cast picks the ChangeStrokeType overload without a parameter, as the bare name
  // would be ambiguous. The component's own messages are passed in too.
  static const engine::MessageTable table({{"SetRanking", &R::SetRanking},
                                           {"SetBadgeRanking", &R::SetBadgeRanking},
                                           {"SetStrokeRanking", &R::SetStrokeRanking},
                                           {"SetCageLevelRanking", &R::SetCageLevelRanking},
                                           {"StartTab", &R::StartTab},
                                           {"SwitchTab", &R::SwitchTab},
                                           {"ChangeStrokeType", static_cast<void (R::*)()>(&R::ChangeStrokeType)},
                                           {"ChangeStrokeTypeStroke", &R::ChangeStrokeTypeStroke},
                                           {"ChangeStrokeTypeEat", &R::ChangeStrokeTypeEat},
                                           {"SetRankingNext", &R::SetRankingNext},
                                           {"SetRankingPrev", &R::SetRankingPrev},
                                           {"CloseMessageWindow", &R::CloseMessageWindow},
                                           {"TouchBackButton", &R::TouchBackButton}},
                                          Component::Messages());
  return table;
}
