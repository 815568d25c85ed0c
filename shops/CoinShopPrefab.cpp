// The coin shop as every scene holds it: the window with one row per coin pack (built by the
// shop's component from its template when the scene starts), the exchange's success popup and
// the shop's own not-enough-diamonds dialog, whose shop button opens the scene's store.

#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "playerdata/DiamondShop.h"
#include "services/DiamondShopItem.h"
#include "shell/Header.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "shell/TapjoyShowOfferButton.h"
#include "shell/TouchMessage.h"
#include "shops/BuyCheckWindow.h"
#include "shops/CoinShop.h"
#include "shops/ShopPrefabs.h"

namespace shops {
namespace {

// The coin shop stands in front of the item and furniture shops (whose buttons reach z −7), so it
// opens over the furniture shop's coin button; its popups stand in front of it and behind the
// store's rows (z −8), which its not-enough dialog opens.
constexpr float kCoinShopZ = -7.2f;
constexpr float kCoinShopButtonZ = -0.2f;
constexpr float kCoinShopDialogZ = -0.4f;
constexpr float kCoinShopSuccessZ = -0.6f;

// The template row: the pack's coin icon, coins and bonus label, and its buy button with the price
// in diamonds, whose tap exchanges the row's pack.
DiamondShopItem* MakeCoinRowTemplate(engine::GameObject* parent) {
  engine::GameObject* object =
      shell::MakeSprite("CoinShopItemBase", parent, {0, CoinShop::FirstRowY, 0}, "coin_shop_item", 400, 80)->gameObject();
  auto* row = object->AddComponent<DiamondShopItem>();
  row->itemSprite = shell::MakeSprite("Icon", object, {-160, 0, 0}, "coin", 56, 56);
  row->saleSprite = shell::Hidden(shell::MakeSprite("Sale", object, {-180, 28, 0}, "header_sale", 36, 18)->gameObject())
                        ->GetComponent<ui::Sprite>();
  row->addNumLabel = shell::MakeLabel("Num", object, {-70, 8, 0}, 22);
  row->descriptionLabel = shell::MakeLabel("Description", object, {-70, -22, 0}, 16);
  TouchMessage* buy =
      shell::MakeTapButton("BuyButton", object, {120, 0, kCoinShopButtonZ}, "button_buy", 130, 56, object, "BuyCoin");
  shell::MakeSprite("Diamond", buy->gameObject(), {-36, 0, 0}, "diamond", 26, 26);
  row->velueLabel = shell::MakeLabel("Price", buy->gameObject(), {12, 0, 0}, 20);
  return row;
}

}  // namespace

CoinShop* BuildCoinShop(engine::GameObject* uiRoot, DiamondShop& store) {
  MessageWindow* window = shell::MakePopup("CoinShopWindow", uiRoot, {0, 0, kCoinShopZ}, "window_coin_shop", 440, 620);
  engine::GameObject* holder = window->gameObject();
  engine::GameObject* panel = shell::Panel(*window);
  auto* shop = holder->AddComponent<CoinShop>();
  shell::MakeLabel("Title", panel, {0, 250, 0}, 26)
      ->SetText(LocalizationCustom::Get("46", LocalizationCustom::LocalizeType::Normal));
  shell::MakeTapButton("CloseButton", panel, {190, 280, kCoinShopButtonZ}, "button_close", 60, 60, holder, "Close");
  shop->CoinShopItemBase = MakeCoinRowTemplate(panel)->gameObject();
  shop->tapJoyObject =
      shell::Hidden(ShowOffersOnTap(shell::MakeTapButton("OfferWallButton", panel, {-180, 280, kCoinShopButtonZ},
                                                         "button_offerwall", 60, 60, nullptr, ""),
                                    DiamondShop::TapjoyPlace::CoinShop));
  shop->buySuccessWindow =
      shell::MakeOkPopup("BuySuccessWindow", holder, {0, 0, kCoinShopSuccessZ}, "window_message", 360, 200);
  shop->diamondShopWindow = store.messageWindow;
  BuyCheckWindow* check = BuildNotEnoughDialog(holder, {0, 0, kCoinShopDialogZ});
  AttachLimitedDiamondSale(*check, store);
  shop->buyCheckWindow = check;
  return shop;
}

CoinShop* BuildCoinShop(engine::GameObject* uiRoot, Header& header, DiamondShop& store) {
  CoinShop* shop = BuildCoinShop(uiRoot, store);
  header.coinShopWindow = shop->GetComponent<MessageWindow>();
  return shop;
}

}  // namespace shops
