/*
 * Fits one dialog to a currency, then acts on its buttons. SetCurrencyType has to run before the
 * dialog is used: besides switching icon, caption and buttons, it stores the currency
 * ClickCheckWindow later branches on. Both click handlers are reached by name through the message
 * table. Icon, caption, main button and shop windows may be unset, as they are tested before use.
 */
#include "shops/BuyCheckWindow.h"

#include "engine/SceneManager.h"
#include "map/StageSelectManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "shops/LimitedDiamondSaleDialog.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

BuyCheckWindow::BuyCheckWindow() = default;
BuyCheckWindow::BuyCheckWindow(const BuyCheckWindow&) = default;
BuyCheckWindow::~BuyCheckWindow() = default;

void BuyCheckWindow::SetCurrencyType(shops::CurrencyType type) {
  currencyType = type;
  if (LimitedDiamondSaleDialog* sale = limitedDiamondSaleDialog.get()) {
    // Hidden for both currencies first, so a mark from an earlier diamond call does not stay up
    // for coins.
    if (sale->saleObj) sale->saleObj->SetActive(false);
    if (type == shops::CurrencyType::Diamond) sale->CheckSale();
  }
  const bool coin = type == shops::CurrencyType::Coin;
  if (ui::Sprite* icon = sprite.get()) icon->SetSpriteName(coin ? "coin" : "diamond");
  if (ui::Label* caption = label.get()) {
    const auto normal = LocalizationCustom::LocalizeType::Normal;
    caption->SetText(LocalizationCustom::Get("645", normal) + LocalizationCustom::Get(coin ? "85" : "49", normal) +
                     LocalizationCustom::Get("646", normal));
  }
  toolkit::SetShown(collectButton, coin);
  toolkit::SetShown(buttonText, coin);
  toolkit::SetShown(labelObj, !coin);
  if (engine::GameObject* yes = yesButton.get()) {
    engine::Vector3 at = yes->transform().localPosition();
    // Coins need room for further buttons; y and z are kept.
    at.x = coin ? -105.0f : 0.0f;
    yes->transform().SetLocalPosition(at);
  }
  const bool cage = engine::SceneManager::GetActiveScene().name == "Cage";
  // In other scenes these three stay as they were, whereas the stage select button is hidden
  // there.
  if (cage) {
    toolkit::SetShown(exchangeCheeseImageObj, coin);
    toolkit::SetShown(collectCoinObj, coin);
    toolkit::SetShown(collectCoinText, coin);
  }
  toolkit::SetShown(stageSelectButton, cage && coin);
}

void BuyCheckWindow::ClickCheckWindow() {
  if (currencyType == shops::CurrencyType::Coin) {
    if (MessageWindow* shop = coinShopWindow.get()) shop->Open();
    return;
  }
  if (engine::GameObject* store = diamondShopWindow.get()) {
    store->SendMessage("OpenOrConnect", engine::MessageValue{}, engine::SendMessageOptions::DontRequireReceiver);
  }
}

void BuyCheckWindow::TapStageSelect() {
  // Static, so it outlasts this scene; set before the load so the map finds it.
  StageSelectManager::ReadyWindowStartOpen = true;
  SceneManager2::Load("StageSelect000");
}

const engine::MessageTable& BuyCheckWindow::Messages() const {
  static const engine::MessageTable table(
      {{"ClickCheckWindow", &BuyCheckWindow::ClickCheckWindow}, {"TapStageSelect", &BuyCheckWindow::TapStageSelect}},
      Component::Messages());
  return table;
}
