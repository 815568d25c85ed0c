// The event window's reward page (rows 105 apart, icons through the game-wide reward icons) and
// the version check of a map event, which keeps the play button locked when this app cannot show
// the event's rewards or stages.

#include "online/EventWindow.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"

namespace {
using Localize = LocalizationCustom::LocalizeType;
// Category 41 is the one whose item ids have an upper limit in MapEventSupported: id 52 passes and
// 53 does not.
constexpr int32_t kHamsterCategory = 41;
constexpr int32_t kLastHamsterKind = 52;
constexpr int32_t kMapStagesShown = 7;
}  // namespace

void EventWindow::LoadWebDataReward() {
  if (statics().EventId < 0) {
    LoadWebDataRewardFailure(nullptr);
    return;
  }
  if (std::shared_ptr<const RewardRows> cached = CachedRewards()) {
    // Rows already standing are kept, so opening the tab again does not add a second set below the
    // first.
    if (rewardIndexList.empty()) CreateRewardIndex(*cached);
    SetGiftTab();
    return;
  }
  for (const engine::Ref<RewardIndex>& row : rewardIndexList) {
    if (row) engine::GameObject::Destroy(row->gameObject());
  }
  // The list must be empty before new rows are made, because CreateRewardIndex takes each row's
  // height from the list's size.
  rewardIndexList.clear();
  engine::Ref<EventWindow> self(this);
  Operation op = RequestRewards(
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataRewardSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataRewardFailure(&jo);
      });
  // Without an operation no callback will follow, so the failure is shown at once.
  if (!op) {
    LoadWebDataRewardFailure(nullptr);
    return;
  }
  OpenMessageWindow("Loading...", true);
}

void EventWindow::LoadWebDataRewardSuccess(JsonOperation& jo) {
  if (!StoreRewards(jo)) {
    Debug::LogWarning(std::string(family().name) + ": the reward reply does not read");
    LoadWebDataRewardFailure(&jo);
    return;
  }
  if (std::shared_ptr<const RewardRows> table = CachedRewards()) {
    CreateRewardIndex(*table);
    SetGiftTab();
  }
}

// A missing event, a request that was not sent, a failed one and an unreadable reply all show this
// same message. The version check's own failed request goes to LoadWebDataRewardFailureOldMapEvent
// instead.
void EventWindow::LoadWebDataRewardFailure(JsonOperation*) {
  OpenMessageWindow("Network error", false);
  SwitchTab("Gift");
}

// Closing the message also takes away the "Loading..." text that LoadWebDataReward may have left
// open.
void EventWindow::SetGiftTab() {
  CloseMessageWindow();
  if (rewardWindow) rewardWindow->SetActive(true);
}

// Adds one copy of the original per present row to rewardIndexList. The list is not cleared here,
// so callers come with an empty one.
void EventWindow::CreateRewardIndex(const RewardRows& data) {
  if (!data) return;
  RewardIndex* original = rewardIndexOriginal.get();
  if (original == nullptr) return;
  engine::GameObject* source = original->gameObject();
  const engine::Vector3 at = source->transform().localPosition();
  for (const std::optional<EventRewardRow>& row : *data) {
    if (!row) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent());
    copy->transform().SetLocalScale(source->transform().localScale());
    // The list's size is the number of rows made so far, so a missing row in the table leaves no
    // gap. With rows 105 apart, the third one lies 2 * 105 = 210 below the original.
    copy->transform().SetLocalPosition(
        {at.x, at.y - rewardIndexHeight * static_cast<float>(rewardIndexList.size()), at.z});
    copy->SetActive(true);
    RewardIndex* index = copy->GetComponent<RewardIndex>();
    index->id = row->id;
    index->presentType = row->presentCatId;
    index->presentId = row->presentId;
    index->elementVolume = row->presentVolume;
    if (index->getCountLabel) index->getCountLabel->SetText(std::to_string(index->elementVolume));
    if (ui::Sprite* icon = index->icon.get()) {
      BuyDiamondWindow::SetSpriteName(*icon, static_cast<BuyDiamondWindow::Category>(index->presentType),
                                      index->presentId, false);
      // An empty sprite name after the lookup means that no icon was found for this item, which is
      // then handed to NotSupport.
      if (icon->spriteName().empty() && index->itemNameLabel)
        BuyDiamondWindow::NotSupport(*icon, *index->itemNameLabel);
      if (row->rankingStatus01 == -1) icon->SetColor(engine::Color::black());
    }
    rewardIndexList.emplace_back(index);
  }
  // Labels come last, since SetGiftLabel walks the finished list.
  SetGiftLabel(data);
}

void EventWindow::SetGiftLabel() {
  if (std::shared_ptr<const RewardRows> cached = CachedRewards()) SetGiftLabel(*cached);
}

void EventWindow::SetGiftLabel(const RewardRows& data) {
  if (!data || rewardIndexList.empty()) return;
  const std::string prefix = LocalizationCustom::Get(stageEventFlag ? "469" : "626", Localize::Normal);
  const std::string suffix = LocalizationCustom::Get(stageEventFlag ? "470" : "465", Localize::Normal);
  const bool jp = LocalizationCustom::Japanese(Localize::Normal);
  // Counts present rows only, the same way CreateRewardIndex made the widgets. For a table of A,
  // missing, C, widget 0 takes A and widget 1 takes C; using the table's own index would shift the
  // labels.
  size_t next = 0;
  for (const std::optional<EventRewardRow>& row : *data) {
    if (!row) continue;
    if (next >= rewardIndexList.size()) break;
    RewardIndex* index = rewardIndexList[next++].get();
    if (index == nullptr) continue;
    if (index->getRankLabel) {
      // A stage event names one value, ptNeededEnd. Otherwise a range is written: 4 and 10 give "4
      // ～ 10", with the prefix before the 4 and the suffix after both numbers.
      index->getRankLabel->SetText(stageEventFlag ? prefix + std::to_string(row->ptNeededEnd) + suffix
                                                  : prefix + std::to_string(row->ptNeededStart) + suffix + " ～ " +
                                                        std::to_string(row->ptNeededEnd) + suffix);
    }
    if (index->itemNameLabel) index->itemNameLabel->SetText(jp ? row->description : row->descriptionEn);
  }
}

// One row beyond this app's reach refuses the whole event: an id below 1, or a category 41 item
// above 52. Missing rows are passed over, and a table without rows depends on the stage count
// alone, where 7 passes and 8 does not.
bool EventWindow::MapEventSupported(const RewardRows& rows, int32_t stageCount) {
  if (!rows) return false;
  for (const std::optional<EventRewardRow>& row : *rows) {
    if (!row) continue;
    if (row->presentCatId == kHamsterCategory && row->presentId > kLastHamsterKind) return false;
    if (row->presentId < 1) return false;
  }
  return stageCount <= kMapStagesShown;
}

void EventWindow::LoadWebDataRewardOldMapEvent() {
  if (statics().EventId < 0) {
    LoadWebDataRewardFailure(nullptr);
    return;
  }
  for (const engine::Ref<RewardIndex>& row : rewardIndexList) {
    if (row) engine::GameObject::Destroy(row->gameObject());
  }
  // The reply of this check fills the reward cache without building rows. Emptying the list makes
  // LoadWebDataReward build them from that cache when the tab is opened.
  rewardIndexList.clear();
  engine::Ref<EventWindow> self(this);
  RequestRewards(
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataRewardSuccessOldMapEvent(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->LoadWebDataRewardFailureOldMapEvent(&jo);
      });
}

void EventWindow::LoadWebDataRewardSuccessOldMapEvent(JsonOperation& jo) {
  // An unreadable reply leaves the play button as it was, with no message, since the player did
  // not ask for this check.
  if (!StoreRewards(jo)) return;
  std::shared_ptr<const RewardRows> table = CachedRewards();
  if (!table) return;
  if (MapEventSupported(*table, eventStageNo)) {
    SetPlayButton(eventPlayLock);
    return;
  }
  // An event that is locked anyway needs no version-up notice.
  if (eventPlayLock) return;
  if (versionUpWindow) versionUpWindow->SetText(LocalizationCustom::Get("467", Localize::Normal));
  if (updateText) updateText->SetText(LocalizationCustom::Get("468", Localize::Normal));
  // The play button is not set on this path; only the supported branch above does that.
  versionUpFlag = true;
}
