/*
 * Shows the present box with two tabs, waiting presents and history, both built from one template
 * row. historyFlag says which tab is current, and GetList and GetHistory do nothing when their tab
 * is already shown. Otherwise they flip the flag, recolour the tabs, clear their own rows, reset
 * the scroll panel, hide the other tab's rows and send a request. The reply goes through Request
 * to the matching success method, which has CreateIndex build the rows and then adjusts them for
 * its tab. Both tabs share jsonOperation, so one request at a time counts.
 */
#include "shops/GiftWinodw.h"

#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "ui/SpringPanel.h"

namespace {

constexpr engine::Color kCurrentTab{1, 1, 1, 1};
constexpr engine::Color kGiftWindowOtherTab{0.5f, 0.5f, 0.5f, 1};

void Paint(const engine::Ref<ui::Sprite>& sprite, const engine::Ref<ui::Label>& label, const engine::Color& color) {
  if (sprite) sprite->SetColor(color);
  if (label) label->SetColor(color);
}

}  // namespace

// The panel's resting position and clip offset must be read before GetList, because that calls
// ResetPanel, which restores them. The first load happens only if historyFlag starts out true.
void GiftWinodw::Start() {
  if (GiftIndex* original = indexOriginal.get(); original != nullptr && original->gameObject()->activeSelf()) {
    original->gameObject()->SetActive(false);
  }
  if (ui::Panel* panel = draggablePanel.get()) {
    draggablePanelDefaultPosition = panel->transform().localPosition();
    draggablePanelDefaultClipOffset = panel->clipOffset;
  }
  GetList();
}

void GiftWinodw::Update() {
  // With no rows the label keeps its state, so it is not switched off while a list is still
  // loading.
  if (indexList.empty() || !newLabel) return;
  bool waiting = false;
  // A row counts as waiting until its Hide sets getFlag. Rows hidden behind the history tab are
  // still in the list and still count.
  for (const auto& row : indexList) waiting = waiting || (row && !row->getFlag);
  newLabel->SetActive(waiting);
}

void GiftWinodw::ClickOpenButton() {
  const auto button = LocalizationCustom::LocalizeType::Button;
  if (giftTabLabel) giftTabLabel->SetText(LocalizationCustom::Get("37", button));
  if (recordTabLabel) recordTabLabel->SetText(LocalizationCustom::Get("74", button));
  if (MessageWindow* window = messageWindow.get()) window->Open();
  // Opening brings the window back from history to the presents. If the presents are already the
  // current tab, this returns at once and the existing rows stay.
  GetList();
}

void GiftWinodw::DestroyRows(std::vector<engine::Ref<GiftIndex>>& list) {
  for (const auto& row : list) {
    if (row) engine::GameObject::Destroy(row->gameObject());
  }
  // Clearing matters beyond the references: CreateIndex places rows by the list's size, so
  // leftovers would push new rows down.
  list.clear();
}

void GiftWinodw::ResetPanel() {
  ui::Panel* panel = draggablePanel.get();
  if (panel == nullptr) return;
  // A spring still in motion could go on moving the panel after it is put back, so it is disabled
  // first. Position and clip offset are restored together to keep the visible area over the top
  // rows.
  if (ui::SpringPanel* spring = panel->gameObject()->GetComponent<ui::SpringPanel>()) spring->SetEnabled(false);
  panel->transform().SetLocalPosition(draggablePanelDefaultPosition);
  panel->clipOffset = draggablePanelDefaultClipOffset;
}

void GiftWinodw::GetList() {
  if (!historyFlag) return;
  // The flag is set before the tabs are painted, because ChangeTabColor reads it.
  historyFlag = false;
  ChangeTabColor();
  DestroyRows(indexList);
  ResetPanel();
  HideIndexList(indexHistoryList);
  Request(Quillmarsh::Json::URL::RequestPresentList(), &GiftWinodw::GetListSuccess);
}

void GiftWinodw::GetHistory() {
  if (historyFlag) return;
  historyFlag = true;
  ChangeTabColor();
  DestroyRows(indexHistoryList);
  ResetPanel();
  // The waiting rows are only hidden here; GetList destroys them when the player returns and asks
  // the server afresh.
  HideIndexList(indexList);
  Request(Quillmarsh::Json::URL::RequestPresentHistory(), &GiftWinodw::GetHistorySuccess);
}

void GiftWinodw::Request(const std::string& url, void (GiftWinodw::*success)(Quillmarsh::Json::JsonOperation&)) {
  engine::Ref<GiftWinodw> self(this);
  jsonOperation = Quillmarsh::Json::JsonManager::Create(url,
                                                        [self, success](Quillmarsh::Json::JsonOperation& request) {
                                                          // Only the window's last request is taken: a tab changed meanwhile drops an earlier reply.
                                                          if (self && self->jsonOperation.get() == &request)
                                                            ((*self).*success)(request);
                                                        },
                                                        {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  // The request is stored before it starts, since the handler compares itself with the stored one.
  if (jsonOperation) jsonOperation->Start();
}

void GiftWinodw::GetListSuccess(Quillmarsh::Json::JsonOperation& request) {
  const auto data = request.GetJson<Data>();
  CreateIndex(data.get(), indexList);
  for (const auto& row : indexList) {
    if (row && row->getTimeLabel) row->getTimeLabel->SetText("");
  }
  // A reply without usable data builds no rows, so it ends here and leaves the label and the
  // stored value alone.
  if (indexList.empty()) return;
  if (newLabel) newLabel->SetActive(true);
  engine::Prefs::SetInt(PresentIconActiveKey, 1);
}

void GiftWinodw::GetHistorySuccess(Quillmarsh::Json::JsonOperation& request) {
  const auto data = request.GetJson<Data>();
  CreateIndex(data.get(), indexHistoryList);
  for (const auto& row : indexHistoryList) {
    if (!row) continue;
    // Hide greys the row, removes its button and sets getFlag, so a past present cannot be taken
    // again.
    row->Hide();
    if (row->insertTimeLabel) row->insertTimeLabel->SetText("");
  }
}

// Appends a row for each present to the given list. Missing data or a missing template adds
// nothing.
void GiftWinodw::CreateIndex(const Data* data, std::vector<engine::Ref<GiftIndex>>& list) {
  GiftIndex* original = indexOriginal.get();
  if (data == nullptr || original == nullptr) return;
  const engine::Vector3 origin = original->transform().localPosition();
  for (const Data::Present& present : data->present_list) {
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*original->gameObject(), original->gameObject()->parent());
    // The list's size is the number of rows already placed. With a row height of 100 and the
    // template at y 0, the rows land at 0, -100 and -200.
    copy->transform().SetLocalPosition({origin.x, origin.y - indexHeight * static_cast<float>(list.size()), origin.z});
    // Start switched the template off, so the copy is switched on explicitly.
    copy->SetActive(true);
    GiftIndex* row = copy->GetComponent<GiftIndex>();
    if (row->textLabel) row->textLabel->SetText(present.userMessage);
    if (row->insertTimeLabel) row->insertTimeLabel->SetText(present.insertDatetime);
    if (row->getTimeLabel) row->getTimeLabel->SetText(present.presentGetTime);
    row->id = present.id;
    row->presentType = present.presentType;
    row->elementId = present.elementId;
    row->elementVolume = present.elementVolume;
    if (row->getCountLabel) row->getCountLabel->SetText(std::to_string(present.elementVolume));
    bool drawn = false;
    if (ui::Sprite* icon = row->icon.get()) {
      drawn = !BuyDiamondWindow::SetSpriteName(*icon, static_cast<shops::Category>(present.presentType),
                                               present.elementId, false)
                   .empty();
    }
    // A reward needs both a drawn icon and a category, item and amount that can be granted.
    // Otherwise the row is marked unsupported and loses its button; a row without an icon sprite
    // ends here too.
    if (!drawn || !GiftIndex::Supported(present.presentType, present.elementId, present.elementVolume)) {
      if (row->icon && row->textLabel) BuyDiamondWindow::NotSupport(*row->icon, *row->textLabel);
      if (engine::GameObject* button = row->getButton.get()) engine::GameObject::Destroy(button);
      row->getButton = nullptr;
    }
    list.emplace_back(row);
  }
}

void GiftWinodw::ChangeTabColor() {
  Paint(giftTabSprite, giftTabLabel, historyFlag ? kGiftWindowOtherTab : kCurrentTab);
  Paint(recordTabSprite, recordTabLabel, historyFlag ? kCurrentTab : kGiftWindowOtherTab);
}

// Hidden rows stay in their list, unlike in DestroyRows, so Update can still look at the waiting
// ones.
void GiftWinodw::HideIndexList(std::vector<engine::Ref<GiftIndex>>& list) {
  for (const auto& row : list) {
    if (row) row->gameObject()->SetActive(false);
  }
}

const engine::MessageTable& GiftWinodw::Messages() const {
  static const engine::MessageTable table({{"ClickOpenButton", &GiftWinodw::ClickOpenButton},
                                           {"GetList", &GiftWinodw::GetList},
                                           {"GetHistory", &GiftWinodw::GetHistory}},
                                          Component::Messages());
  return table;
}
