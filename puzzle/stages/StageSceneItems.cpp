// The item footer of the stage scene under the board: the hammer and the rainbow buttons with
// their counts, the hammer's price tag and sale badge, its confirmation window, the flying hammer
// and its hit particle, the screen filter, and the purchase window the rainbow opens.

#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"
#include "shell/BreathMove.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/CoinShop.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopPrefabs.h"
#include "ui/Panel.h"

namespace stages {

namespace {

// Scene units a unit of the footer background's width is drawn at.
constexpr float kFooterUnit = 1.75f;

// The shared purchase window of the scene (the rainbow's on-the-spot purchase).
BuyDiamondWindow* AddPurchaseWindow(engine::GameObject* root, BuyCheckWindow* check) {
  MessageWindow* popup = shell::MakeMessagePopup("BuyDiamondWindow", root, {}, "window_message", 420, 460);
  engine::GameObject* body = popup->window.get();
  auto* window = popup->gameObject()->AddComponent<BuyDiamondWindow>();
  window->window = popup;
  window->title = shell::MakeLabel("Title", body, {0, 170, 0}, shell::kLabelFontSize);
  window->itemSprite = shell::MakeSprite("Item", body, {0, 80, 0}, "", 100, 100);
  window->text = shell::MakeLabel("Body", body, {0, 0, 0}, shell::kLabelFontSize);
  window->text2 = shell::MakeLabel("Body2", body, {0, -40, 0}, shell::kLabelFontSize);
  window->diamondText = shell::MakeLabel("Price", body, {20, -100, 0}, shell::kLabelFontSize);
  window->currencySprite = shell::MakeSprite("Currency", body, {-40, -100, 0}, "diamond", 100, 100);
  window->yesButton =
      shell::MakeTapButton("Yes", body, {-90, -170, 0}, "button_yes", 160, 60, popup->gameObject(), "OnClick")
          ->gameObject();
  shell::MakeTapButton("No", body, {90, -170, 0}, "button_no", 160, 60, popup->gameObject(), "Close");
  window->checkWindow = check;
  return window;
}

BreathMove* AddWobble(engine::GameObject* object) {
  auto* move = object->AddComponent<BreathMove>();
  move->rotMoveSpeed = {0, 0, 8};
  move->rotMoveRadius = {0, 0, 0.01f};
  return move;
}

}  // namespace

void BuildItemFooter(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  engine::GameObject* footer = shell::Place("ItemFooter", root, {0, -338, 0});
  c.footerItem = footer;
  c.footerBackground = shell::MakeSprite("FooterBackground", footer, {}, "footer_base", 100, 100);
  // The bar grows from its left end: the hammer, the rainbow, then the shuffle and the skill
  // hamster, the shop buttons at the right. A stage without some of them narrows it to 170 (no
  // skill hamster) or 88 (no shuffle either) of its units, drawn at kFooterUnit each so that the
  // buttons still shown stay on it.
  c.footerBackground->SetPivot(ui::Pivot::Left);
  c.footerBackground->transform().SetLocalPosition({-222, 0, 0});
  c.footerBackground->transform().SetLocalScale({kFooterUnit, 1, 1});
  c.footerBackground->SetDimensions(static_cast<int>(440 / kFooterUnit), 104);
  c.footerBackground->SetDepth(-1);
  BuyDiamondWindow* purchase = AddPurchaseWindow(root, c.buyCheckWindow.get());
  // "Play again" with no life left sells lives in the same window.
  if (BuyDiamondButton* lives = c.lifeBuyButton.get()) lives->buyDiamondWindow = purchase;

  // The hammer: a button that arms it, the count or the price of one bought on use.
  TouchMessage* hammer = shell::MakeTapButton("HammerButton", footer, {-182, 0, 0}, "item_hammer", 70, 70, controller,
                                              "OnClickHammerButton");
  engine::GameObject* hammerObject = hammer->gameObject();
  c.hammerCollider = hammerObject->GetComponent<engine::BoxCollider>();
  c.hammerPanel = hammerObject->AddComponent<ui::Panel>();
  auto* hammerIcon = hammerObject->AddComponent<BuyDiamondButton>();
  hammerIcon->itemType = BuyDiamondButton::ItemType::HammerOne;
  hammerIcon->buyDiamondWindow = purchase;
  hammerIcon->onClickFlag = false;  // the tap arms; a hammer is paid for at its hit
  c.hammerIcon = hammerIcon;
  ui::Sprite* flying = shell::MakeSprite("HammerSprite", hammerObject, {}, "sword", 60, 60);
  c.hammerSprite = flying;
  c.hammerBreathMove = AddWobble(flying->gameObject());
  c.restHammerText = AddCount("RestHammer", hammerObject);
  engine::GameObject* priceTag =
      AddPriceTag(hammerObject, hammerIcon->itemType, std::to_string(BuyDiamondButton::GetPrice(hammerIcon->itemType)));
  priceTag->SetActive(false);
  c.price = priceTag;
  c.hammerSaleSprite = AddSaleMark(hammerObject);
  c.hammerSaleSprite->SetActive(false);
  c.hammerCheckWindow = shell::MakeMessagePopup("HammerCheckWindow", root, {}, "window_message", 420, 300);
  engine::GameObject* particle = shell::Place("HammerParticle", root, {});
  auto* hit = particle->AddComponent<engine::ParticleSystem>();
  hit->loop = false;
  hit->duration = 0.5f;
  hit->startLifetime = 0.5f;
  c.hammerParticle = hit;

  // The rainbow: arms it, or opens the purchase window when none is owned.
  TouchMessage* rainbow = shell::MakeTapButton("RainbowButton", footer, {-110, 0, 0}, "block_19_1", 70, 70, controller,
                                               "OnClickRainbowButton");
  auto* rainbowIcon = rainbow->gameObject()->AddComponent<BuyDiamondButton>();
  rainbowIcon->itemType = BuyDiamondButton::ItemType::Rainbow;
  rainbowIcon->buyDiamondWindow = purchase;
  rainbowIcon->onClickFlag = false;
  c.rainbowButton = rainbowIcon;
  c.rainbowSprite = AddWobble(rainbow->gameObject());
  c.restRainbowText = AddCount("RestRainbow", rainbow->gameObject());

  // Behind an armed item: a filter over the screen that leaves the board to the touch.
  c.hammerFillter = shell::Place("HammerFillter", root, {0, 0, 1});
  c.hammerFillter->SetActive(false);

  // The shops the footer's currency buttons open. Play waits while a shop stands (the store opens
  // only once the catalogue has come, so a failed fetch pauses nothing) and goes on once the last
  // closes; the not-enough dialog's shop button opens the shop of the currency it lacks.
  DiamondShop* store = shops::BuildStore(root);
  MessageWindow* coinShop = shops::BuildCoinShop(root, *store)->GetComponent<MessageWindow>();
  for (MessageWindow* shop : {store->messageWindow.get(), coinShop}) {
    shop->openFinishMethodList.emplace_back(controller, "StopForShop");
    shop->closeFinishMethodList.emplace_back(controller, "StopFinishForShop");
  }
  c.diamondShopWindow = store;
  c.coinShopWindow = coinShop;
  if (BuyCheckWindow* check = c.buyCheckWindow.get()) {
    check->diamondShopWindow = store->gameObject();
    check->coinShopWindow = coinShop;
  }
  shell::MakeTapButton("DiamondShopButton", footer, {178, 22, 0}, "button_diamond", 76, 38, controller,
                       "OpenDiamondShopWindow");
  shell::MakeTapButton("CoinShopButton", footer, {178, -22, 0}, "button_coin", 76, 38, controller,
                       "OpenCoinShopWindow");
}

}  // namespace stages
