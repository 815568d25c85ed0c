// The purchase-confirmation window: showing a row, paying, and finishing a purchase.

#include "shops/BuyDiamondWindow.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shell/TouchMessage.h"
#include "shops/BuyCheckWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Currency = BuyDiamondButton::CurrencyType;

// The scene name is read on each call, so the answer follows scene loads without any stored state.
bool InMap() { return engine::SceneManager::GetActiveScene().name == "StageSelect000"; }

}  // namespace

// Maps message names to methods, so a sender that knows just the string can reach this window. The
// table is built once, on the first call, and is given Component::Messages() as its base so that
// the inherited messages stay reachable.
const engine::MessageTable& BuyDiamondWindow::Messages() const {
  static const engine::MessageTable table({{"Open", &BuyDiamondWindow::Open},
                                           {"OnClick", &BuyDiamondWindow::OnClick},
                                           {"BuyStart", &BuyDiamondWindow::BuyStart},
                                           {"BuyStartDirectDiamond", &BuyDiamondWindow::BuyStartDirectDiamond},
                                           {"BuySuccessDirect", &BuyDiamondWindow::BuySuccessDirect},
                                           {"Close", &BuyDiamondWindow::Close}},
                                          Component::Messages());
  return table;
}

// ---------------------------------------------------------------- showing

void BuyDiamondWindow::ShowTexts() {
  // References are checked one by one, so a window laid out without some of these labels or
  // sprites still fills in the rest.
  if (ui::Label* label = title.get()) label->SetText(titleText);
  if (ui::Label* label = text.get()) label->SetText(textText);
  if (ui::Label* label = text2.get()) label->SetText(LocalizedText("650"));
  if (ui::Label* label = diamondText.get()) label->SetText("x" + std::to_string(itemPrise));
  if (ui::Sprite* sprite = currencySprite.get()) sprite->SetSpriteName(currency == Currency::Coin ? "coin" : "diamond");
  toolkit::SetShown(freeSprite, itemPrise == 0);
  // The price label reads the free mark's state, so this has to come after the mark is set. At
  // price 0 the mark takes the label's place; a window with no free sprite keeps the label and
  // shows "x0".
  if (ui::Label* label = diamondText.get()) {
    engine::GameObject* free = freeSprite.get();
    label->gameObject()->SetActive(free == nullptr || !free->activeSelf());
  }
}

// The offer needs the window's flag, its button, the shop setting and a live record whose timer
// has run out. GetItem sets that timer to the granted amount, so a positive grant withdraws the
// offer until the timer is back at zero or below.
bool BuyDiamondWindow::StageFreeOffer() const {
  const SaveData::Data* data = SaveData::LiveData();
  return stageFreeFlag && stageFreeButton && DiamondShop::FreeStage.Get() && data != nullptr &&
         data->stageFreeTimer <= 0;
}

bool BuyDiamondWindow::StrokeFreeOffer() const {
  const SaveData::Data* data = SaveData::LiveData();
  return strokeFreeFlag && strokeFreeButton && DiamondShop::FreeStroke.Get() && data != nullptr &&
         data->strokeFreeTimer <= 0;
}

bool BuyDiamondWindow::LifeVideoOffer() const {
  return itemType == BuyDiamondButton::ItemType::LifeUp && DiamondShop::GetVidoraActive(DiamondShop::HeartType::Life) &&
         InMap();
}

// A free offer puts its own button in place of the yes button. Otherwise the yes button is shown,
// and its position depends on whether the life video is offered beside it.
void BuyDiamondWindow::SetYesButton() {
  const bool stageFree = StageFreeOffer();
  const bool strokeFree = StrokeFreeOffer();
  toolkit::SetShown(stageFreeButton, stageFree && !strokeFree);
  toolkit::SetShown(strokeFreeButton, strokeFree && !stageFree);
  // The default place must be recorded before the moves below, or a centred position would be
  // stored as the default.
  SetyesButtonPosDefault();
  engine::GameObject* yes = yesButton.get();
  if (yes == nullptr) return;
  if (stageFree || strokeFree) {
    yes->transform().SetLocalPosition(yesButtonPosDefault);
    yes->SetActive(false);
    return;
  }
  yes->SetActive(true);
  if (LifeVideoOffer()) {
    yes->transform().SetLocalPosition(yesButtonPosDefault);
    toolkit::SetShown(lifeImageObj, true);
  } else {
    // With no video offer the yes button is centred by clearing x alone: a default of (120, -80,
    // 0) becomes (0, -80, 0).
    yes->transform().SetLocalPosition({0.0f, yesButtonPosDefault.y, yesButtonPosDefault.z});
    toolkit::SetShown(lifeImageObj, false);
  }
}

// Everything shown is derived again from the fields on each opening, so a caller sets the fields
// first and then calls this.
void BuyDiamondWindow::Open() {
  if (MessageWindow* popup = window.get()) popup->Open();
  ShowTexts();
  SetYesButton();
  SetHeartSale();
  SetSale();
}

void BuyDiamondWindow::Start() { InitBuy(); }

void BuyDiamondWindow::InitBuy() {
  ShowTexts();
  if (ui::Label* label = text.get()) {
    std::string description = label->text();
    // Line breaks are removed from the label, not from textText, so the next ShowTexts brings them
    // back. No space is put in: "a\nb" becomes "ab".
    std::erase(description, '\n');
    label->SetText(description);
  }
  SetyesButtonPosDefault();
  SetHeartSale();
  SetSale();
}

void BuyDiamondWindow::SetyesButtonPosDefault() {
  // Zero stands for "not recorded yet", so the position is normally taken once and later moves
  // don't replace it. For a button whose default really is zero, the centred position is zero too,
  // so reading it again after centring changes nothing.
  if (engine::GameObject* yes = yesButton.get(); yes != nullptr && yesButtonPosDefault == engine::Vector3::zero())
    yesButtonPosDefault = yes->transform().localPosition();
}

void BuyDiamondWindow::SetHeartSale() {
  const bool shown = stageFreeFlag && DiamondShop::HeartSale.Get();
  for (const auto& object : saleAnimeList) toolkit::SetShown(object, shown);
}

void BuyDiamondWindow::SetSale() { toolkit::SetShown(saleAnime, saleFlag); }

void BuyDiamondWindow::Update() {
  UpdateStageStrokeFree();
  // Checked every frame, so the video button follows the offer while the window is open, whereas
  // the yes button's place is decided in Open.
  toolkit::SetShown(videoButton, LifeVideoOffer());
}

void BuyDiamondWindow::UpdateStageStrokeFree() {
  using Type = BuyDiamondButton::ItemType;
  if (ui::Label* label = stageFreeLabel.get()) {
    // The label shows the setting divided by 60, while the catalogue row below receives it
    // undivided: 1800 reads as 30 but is stored as 1800.
    label->SetText(LocalizedText("267") + std::to_string(DiamondShop::FreeStageTime.Get() / 60) + LocalizedText("269"));
    // The catalogue row is refreshed just while the label is visible, so a window without a
    // visible offer leaves the shared row alone.
    if (label->gameObject()->activeInHierarchy()) {
      BuyDiamondButton::UpdatePrice(Type::StageFree, DiamondShop::FreeStagePrice.Get(),
                                    DiamondShop::FreeStagePriceTypeDiamond.Get());
      if (BuyDiamondButton::Item* row = BuyDiamondButton::Row(Type::StageFree))
        row->addNum = DiamondShop::FreeStageTime.Get();
    }
  }
  if (ui::Label* label = strokeFreeLabel.get()) {
    label->SetText(LocalizedText("268") + std::to_string(DiamondShop::FreeStrokeTime.Get() / 60) + LocalizedText("269"));
    if (label->gameObject()->activeInHierarchy()) {
      BuyDiamondButton::UpdatePrice(Type::StrokeFree, DiamondShop::FreeStrokePrice.Get(),
                                    DiamondShop::FreeStrokePriceTypeDiamond.Get());
      if (BuyDiamondButton::Item* row = BuyDiamondButton::Row(Type::StrokeFree))
        row->addNum = DiamondShop::FreeStrokeTime.Get();
    }
  }
}

// ---------------------------------------------------------------- paying

bool BuyDiamondWindow::CheckCurrency(bool shopOpen, Currency type, int32_t itemPrice) {
  const SaveData::Data* data = SaveData::LiveData();
  // Stays false without a live record or for a currency other than these two, so both cases are
  // handled like a short balance. A balance equal to the price is enough: 50 coins pay for a price
  // of 50.
  bool enough = false;
  if (data != nullptr && type == Currency::Coin) enough = data->coinNum >= itemPrice;
  if (data != nullptr && type == Currency::Diamond) enough = data->diamondPoint >= itemPrice;
  if (enough) return true;
  if (shopOpen) {
    if (BuyCheckWindow* check = checkWindow.get()) {
      check->SetCurrencyType(type);
      if (MessageWindow* popup = check->messageWindow.get()) popup->Open();
    }
  }
  return false;
}

// Takes currency and price from the catalogue by item type, not from the window's own fields.
bool BuyDiamondWindow::CheckCurrency(bool shopOpen, BuyDiamondButton::ItemType type) {
  return CheckCurrency(shopOpen, BuyDiamondButton::GetCurrencyType(type), BuyDiamondButton::GetPrice(type));
}

void BuyDiamondWindow::OnClick() {
  Debug::Log("OnClickBuy");
  BuyStart();
}

// Subtracts without looking at the balance, so callers must first pass CheckCurrency with the same
// currency and price. Any currency but Coin is taken from the diamonds.
void BuyDiamondWindow::Pay() {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  (currency == Currency::Coin ? data->coinNum : data->diamondPoint) -= itemPrise;
}

void BuyDiamondWindow::BuyStart() {
  if (directFlag) {
    BuyStartDirectDiamond();
    return;
  }
  // When the player is short, the dialog is the whole response: nothing is paid and this window
  // stays open.
  if (!CheckCurrency(true, currency, itemPrise)) return;
  Pay();
  BuySuccessDirect();
}

void BuyDiamondWindow::BuyStartDirectDiamond() {
  // The not-enough dialog is kept shut here because the code below leads a short player to a shop
  // instead.
  if (CheckCurrency(false, currency, itemPrise)) {
    Pay();
    BuySuccessDirect();
    return;
  }
  if (currency == Currency::Coin) {
    engine::GameObject* button = coinButton.get();
    TouchMessage* touch = button != nullptr ? button->GetComponent<TouchMessage>() : nullptr;
    if (touch == nullptr) return;
    // Sends what the coin button's TouchMessage is set up to send, so the coin shop opens as that
    // button would open it, without this class knowing the targets.
    for (const TouchMessage::SendObject& send : touch->sendObjects) {
      if (engine::GameObject* target = send.sendObject.get())
        target->SendMessage(send.methodName, send.stringParam, engine::SendMessageOptions::DontRequireReceiver);
    }
    return;
  }
  // Short of diamonds: the store purchase button on this window's object starts its purchase.
  gameObject()->SendMessage("OnClickExecuteOnCode", engine::MessageValue{},
                            engine::SendMessageOptions::DontRequireReceiver);
}

// Takes no price itself; both buying paths call Pay first. The success calls run before the close
// calls, and both lists finish before the window closes.
void BuyDiamondWindow::BuySuccessDirect() {
  // Copies: a call may open another purchase and refill these lists.
  const std::vector<CallMethod> success = buySccessMethodList;
  const std::vector<CallMethod> close = buyCloseMethodList;
  for (const CallMethod& call : success) call.Send();
  for (const CallMethod& call : close) call.Send();
  Close();
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::BuyItem);
}

void BuyDiamondWindow::Close() {
  if (MessageWindow* popup = window.get()) popup->Close();
}
