// The event window's ranking popup: the cached ranking kept for ten minutes, the own place, and
// at most 20 row widgets recycled while the list scrolls.

#include <algorithm>
#include <cctype>

#include "online/EventWindow.h"
#include "online/RowRecycling.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/Debug.h"
#include "ui/Panel.h"
#include "ui/SpringPanel.h"

namespace {
using Localize = LocalizationCustom::LocalizeType;
}  // namespace

// The sprite carries the country code in capitals, so "jp" looks for "JP". Taking each byte as
// unsigned char matters, because toupper is undefined for the negative values a plain char may
// hold.
std::string RankingIndex::FlagSprite(const std::string& countryCode) {
  std::string flag = countryCode;
  std::transform(flag.begin(), flag.end(), flag.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return flag;
}

void EventWindow::SetRanking() { SetRanking(false); }

void EventWindow::SetRanking(bool week) {
  // One load at a time: the flag goes up here and comes down at each end of the load, in
  // SetRankingData, in LoadWebDataFailure and in the exit for a missing event. A new way out of
  // the load has to lower it too, or later taps on the ranking do nothing.
  if (touchFlag) return;
  touchFlag = true;
  lastWeek = week;
  Statics s = statics();
  // Age counts from the last reply that was stored, so a failed load does not renew it. With no
  // rows for the chosen week there is nothing to drop, and the load below sends a request anyway.
  if (CachedRows(Week()) && engine::Clocks::LocalNow().TotalSecondsSince(s.successTime) > reloadTime) DropRankings();
  InitPanel();
  LoadWebDataStar();
}

// Panel position, clip offset, topIndex and oldPnaelPosition describe one scroll state and go back
// to the start together. Resetting only some of them would make Switch compare the new list with
// the old scroll.
void EventWindow::InitPanel() {
  if (engine::GameObject* p = panel.get()) {
    // A glide still running would carry the panel away from its reset place.
    if (ui::SpringPanel* spring = p->GetComponent<ui::SpringPanel>()) spring->SetEnabled(false);
    p->transform().SetLocalPosition({0, 0, 0});
    if (ui::Panel* clip = p->GetComponent<ui::Panel>()) clip->clipOffset = clipOffset;
  }
  topIndex = 0;
  oldPnaelPosition = {0, 0, 0};
}

void EventWindow::LoadWebDataStar() {
  // A negative id means there is no event to ask about, so the tap ends here without a request and
  // the popup is not opened.
  if (statics().EventId < 0) {
    touchFlag = false;
    CloseMessageWindow();
    return;
  }
  if (CachedRows(Week())) {
    SetRankingData();
    return;
  }
  // The reply may come after the window is gone. Both callbacks test this reference first and then
  // drop the reply.
  engine::Ref<EventWindow> self(this);
  Operation op = RequestRanking(
      Week(),
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataFailure(&jo);
      });
  // A null operation means no request is under way, as with the guild window, whose RequestRanking
  // returns null. No reply will release the touch flag then, so the failure path is run by hand.
  if (!op) {
    LoadWebDataFailure(nullptr);
    return;
  }
  OpenMessageWindow("Loading...", true);
}

void EventWindow::LoadWebDataSuccess(JsonOperation& jo) {
  if (!StoreRanking(Week(), jo)) {
    Debug::LogWarning(std::string(family().name) + ": the ranking reply does not read");
    LoadWebDataFailure(&jo);
    return;
  }
  // The time is set only once the reply has been stored, since SetRanking measures the age of the
  // cache from it.
  statics().successTime = engine::Clocks::LocalNow();
  SetRankingData();
}

void EventWindow::LoadWebDataFailure(JsonOperation*) {
  touchFlag = false;
  CloseMessageWindow();
}

std::string EventWindow::PointText(int32_t value) const {
  const char* suffix = family().pointSuffix;
  return std::to_string(value) + (*suffix != '\0' ? LocalizationCustom::Get(suffix, Localize::Normal) : "");
}

// Cached and freshly loaded rankings both end here. An own rank of 0 stands for no place and
// selects text "466" in place of a number.
void EventWindow::SetRankingData() {
  touchFlag = false;
  const bool week = Week();
  const std::optional<Row> self = CachedSelf(week);
  selfRank = self ? self->userRank : 0;
  if (reloadLabel) {
    // This 10 is written out separately from reloadTime, so a change to the waiting time has to be
    // made in both places.
    reloadLabel->SetText(LocalizationCustom::Get("462", Localize::Normal) + "10" +
                         LocalizationCustom::Get("463", Localize::Normal));
  }
  if (selfRankLabel) {
    const Family& f = family();
    std::string text = LocalizationCustom::Get(week ? f.ownRankLastWeek : f.ownRankThisWeek, Localize::Normal);
    if (*f.ownRankJoin != '\0') text += LocalizationCustom::Get(f.ownRankJoin, Localize::Normal);
    text += " : [0088FF]";
    text += selfRank > 0 ? std::to_string(selfRank) + LocalizationCustom::Get("465", Localize::Normal)
                         : LocalizationCustom::Get("466", Localize::Normal);
    selfRankLabel->SetText(text);
  }
  // FillIndex takes a position counted from 0 and adds 1: rank 5 goes in as 4 and is printed as 5.
  // The max keeps a missing rank of 0 from going in as -1.
  if (self && indexSelf) FillIndex(*indexSelf, *self, std::max(selfRank - 1, 0));
  if (family().twoWeeks) {
    if (thisWeekLabel) thisWeekLabel->SetText(LocalizationCustom::Get(family().weekButtonThis, Localize::Button));
    if (lastWeekLabel) lastWeekLabel->SetText(LocalizationCustom::Get(family().weekButtonLast, Localize::Button));
  }
  if (rankingWindow) rankingWindow->Open();
  CreateIndexList();
  CloseMessageWindow();
}

void EventWindow::FillIndex(RankingIndex& index, const Row& row, int32_t position) const {
  if (index.playerName) index.playerName->SetText(row.userName);
  if (index.rank) index.rank->SetText(std::to_string(position + 1) + "th");
  if (index.date) index.date->SetText(row.updateDatetime);
  if (index.point) index.point->SetText(PointText(row.userValue));
  if (index.country) index.country->SetText(row.countryCode);
  if (index.countrySprite) index.countrySprite->SetSpriteName(RankingIndex::FlagSprite(row.countryCode));
}

void EventWindow::CreateIndexList() {
  std::shared_ptr<const Rows> rows = CachedRows(Week());
  // Kept so that Switch goes on reading the rows of the week on show. It is set even when null,
  // which makes Switch stop.
  if (family().twoWeeks) tempRankList = rows;
  if (!rows) return;
  for (const engine::Ref<RankingIndex>& index : indexList) {
    if (index) engine::GameObject::Destroy(index->gameObject());
  }
  indexList.clear();
  RankingIndex* original = indexOriginal.get();
  if (original == nullptr) return;
  engine::GameObject* source = original->gameObject();
  // The original is switched on while it is copied, so the copies start active, and it is hidden
  // again once the list stands.
  source->SetActive(true);
  // With 35 rows and a RankMax of 20, 20 widgets are made; with 8 rows, 8. The loop may still end
  // sooner, so indexList can be shorter than rankNum.
  rankNum = std::min(static_cast<int32_t>(rows->size()), RankMax);
  const engine::Vector3 at = source->transform().localPosition();
  for (int32_t i = 0; i < rankNum; ++i) {
    const std::optional<Row>& row = (*rows)[static_cast<size_t>(i)];
    // Rows come best first, so a row without a value ends the list.
    if (!row || row->userValue == 0) break;
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent(), "Index_" + std::to_string(i));
    copy->transform().SetLocalScale(source->transform().localScale());
    RankingIndex* index = copy->GetComponent<RankingIndex>();
    indexList.emplace_back(index);
    FillIndex(*index, *row, i);
    copy->transform().SetLocalPosition({at.x, at.y + indexHeight * static_cast<float>(i), at.z});
  }
  if (indexSelf) indexSelf->gameObject()->SetActive(false);
  source->SetActive(false);
}

void EventWindow::Switch() {
  const std::shared_ptr<const Rows> rows = family().twoWeeks ? tempRankList : CachedRows(false);
  if (!rows || rows->empty() || indexList.empty()) return;
  std::vector<engine::GameObject*> widgets;
  for (const engine::Ref<RankingIndex>& index : indexList) {
    // A destroyed widget stops the whole step, because the recycling counts on a full set of
    // widgets in list order.
    if (!index) return;
    widgets.push_back(index->gameObject());
  }
  const RowRecycling recycling{panel.get(), limitTop.get(), limitBottom.get(), offset};
  // The count passed is that of the rows, not the widgets. With 50 rows and 20 widgets,
  // CreateIndexList fills rows 0 to 19, and rows 20 to 49 get their text only through this
  // callback.
  recycling.Step(widgets, static_cast<int32_t>(rows->size()), oldPnaelPosition, topIndex,
                 [&](engine::GameObject& widget, int32_t row) {
                   const std::optional<Row>& entry = (*rows)[static_cast<size_t>(row)];
                   if (entry) FillIndex(*widget.GetComponent<RankingIndex>(), *entry, row);
                 });
}
