/*
 * Decides whether a present's reward can be granted and carries out the take of one row. A tap
 * leads to GetGift, which checks the reward and asks the server to release the present;
 * GetGiftSuccess then checks the reply, records the id, greys the row and grants the reward. Two
 * flags guard the row: taking covers a running request, and getFlag marks a row that is finished.
 * The set of granted ids is shared by all rows, so it also holds when the list is rebuilt.
 */
#include "shops/GiftIndex.h"

#include <string>

#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/qm/JsonBase.h"

namespace {

ENGINE_STATIC_RESET(&GiftIndex::ResetStatics);

using Category = shops::Category;

constexpr engine::Color kGiftIndexGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GiftIndex::ResetStatics() { grantedIds.clear(); }

bool GiftIndex::Supported(int32_t category, int32_t itemId, int32_t amount) {
  if (amount <= 0) return false;
  const auto type = static_cast<Category>(category);
  switch (type) {
    // Coins have their own, higher limit: 1000000 passes here, while the other rewards stop at
    // 10000.
    case Category::Coin: return itemId >= 0 && amount <= MaxCoins;
    case Category::ContinueTicket:
    case Category::LifeUp:
    case Category::Hammer:
    case Category::Rainbow:
    case Category::Bomb:
    case Category::Cross:
    case Category::Diamond:
    case Category::EventContinueTicket:
    case Category::MovePlus:
    case Category::Shuffle:
    case Category::CollectionGachaTicket:
    case Category::DressGachaTicket: return itemId >= 0 && amount <= MaxAmount;
    case Category::Cat: {
      const SaveData* save = SaveData::instance.get();
      // Without save data there are 0 kinds, so no cat id passes.
      const int32_t kinds = save != nullptr ? static_cast<int32_t>(save->mst_catList.size()) : 0;
      return itemId >= 1 && itemId <= kinds && amount <= MaxAmount;
    }
    default:
      // Relies on the owned-object categories being numbered from just after Cat up to Swing. Item
      // ids start at 1, so 0 is refused.
      if (category > static_cast<int32_t>(Category::Cat) && category <= static_cast<int32_t>(Category::Swing)) {
        return itemId >= 1 && itemId <= BuyDiamondWindow::GetItemNum(type) && amount <= MaxAmount;
      }
      return false;
  }
}

void GiftIndex::Start() {
  if (ui::Label* label = getButtonLabel.get()) {
    label->SetText(LocalizationCustom::Get("302", LocalizationCustom::LocalizeType::Button));
  }
}

void GiftIndex::OnClick() { GetGift(); }

void GiftIndex::GetGift() {
  if (getFlag || taking) return;
  if (!Supported(presentType, elementId, elementVolume)) {
    Debug::LogWarning("GiftIndex: present " + std::to_string(id) + " carries a reward that cannot be granted");
    return;
  }
  taking = true;
  // The reply can arrive after the row was destroyed, for instance when the window rebuilds its
  // list. The handlers therefore hold a reference they can test instead of a bare this.
  engine::Ref<GiftIndex> self(this);
  jsonOperation = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::RequestPresentItem(),
      [self](Quillmarsh::Json::JsonOperation& request) {
        if (self) self->GetGiftSuccess(request);
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        // A failed request unlocks the row, so the player can tap again.
        if (self) self->taking = false;
      },
      nullptr,
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId, Quillmarsh::Json::Post::PresentId, std::to_string(id)});
  if (jsonOperation) {
    jsonOperation->Start();
  } else {
    taking = false;
  }
}

void GiftIndex::GetGiftSuccess(Quillmarsh::Json::JsonOperation& request) {
  taking = false;
  // The server counts a take only when it released the present: a complete reply that names no
  // error (an object without members releases nothing).
  const auto reply = request.GetJson<QM::Json::JsonBase>();
  if (!reply || !reply->eof || !reply->error.empty()) {
    Debug::LogWarning("GiftIndex: the server did not release present " + std::to_string(id) +
                      (reply ? ": " + reply->error.substr(0, 200) : std::string()));
    return;
  }
  // insert reports false for an id already in the set. The id is recorded only after the reply
  // passed, so a refused take can be tried again.
  if (!grantedIds.insert(id).second) {
    Debug::LogWarning("GiftIndex: present " + std::to_string(id) + " was granted before in this run");
    Hide();
    return;
  }
  // The row is closed before the grant, so a further tap during or after it stops at getFlag.
  Hide();
  BuyDiamondWindow::GetItem(static_cast<Category>(presentType), elementId, elementVolume, 0, true);
}

// Also used for history rows, which makes them untakeable by setting getFlag.
void GiftIndex::Hide() {
  if (icon) icon->SetColor(kGiftIndexGrey);
  if (background) background->SetColor(kGiftIndexGrey);
  if (engine::GameObject* button = getButton.get()) engine::GameObject::Destroy(button);
  getButton = nullptr;
  getFlag = true;
}

const engine::MessageTable& GiftIndex::Messages() const {
  static const engine::MessageTable table({{"OnClick", &GiftIndex::OnClick}, {"GetGift", &GiftIndex::GetGift}},
                                          Component::Messages());
  return table;
}
