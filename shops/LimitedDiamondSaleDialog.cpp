/*
 * Runs a timed offer whose end is kept in the stored settings. CheckSale starts or resumes it,
 * copies the end into the statics endTime and leftTime, and then fills the store row or asks the
 * store to fetch the products. Update takes over from there: it fills the row once late products
 * arrive, counts down, and hides the panel at zero or after a purchase. canOpenSaleDialog gates
 * all of Update, and reflectData records that the row has been dealt with.
 */
#include "shops/LimitedDiamondSaleDialog.h"

#include <cstdio>

#include "engine/Prefs.h"
#include "engine/World.h"
#include "playerdata/DiamondShop.h"
#include "services/DiamondShopItem.h"
#include "services/purchase/PurchaseManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/EnumMembers.h"
#include "toolkit/device/Global.h"

namespace {

ENGINE_STATIC_RESET(&LimitedDiamondSaleDialog::ResetStatics);

// Lies far in the past, so SecondsUntil gives a negative number and CheckSale treats the offer as
// over.
const engine::DateTime kNothingStored = engine::DateTime::FromCivil(2000, 12, 12);

// The cast drops the fraction, so with 0.9 seconds left the result is already 0 and the offer
// counts as ended.
int32_t SecondsUntil(const engine::DateTime& end) {
  return static_cast<int32_t>(end.TotalSecondsSince(engine::Clocks::UtcNow()));
}

}  // namespace

void LimitedDiamondSaleDialog::ResetStatics() {
  leftTime = 0;
  JustBoughtSaleDiamond = false;
  endTime = {};
}

bool LimitedDiamondSaleDialog::AlreadyShowDiamondSaleToday() {
  return engine::Prefs::GetInt(IsAlreadyShowSaleKey, 0) != 0;
}

void LimitedDiamondSaleDialog::SetAlreadyShowDiamondSaleToday(bool value) {
  engine::Prefs::SetInt(IsAlreadyShowSaleKey, value ? 1 : 0);
}

engine::DateTime LimitedDiamondSaleDialog::SaleEndDateTime() {
  const std::string text = engine::Prefs::GetString(DiamondSaleTimeKey, "");
  if (text.empty()) return kNothingStored;
  engine::DateTime stored;
  if (!engine::DateTime::TryParse(text, stored)) {
    Debug::LogWarning("LimitedDiamondSaleDialog: the stored end time \"" + text.substr(0, 40) + "\" does not read");
    return kNothingStored;
  }
  return stored;
}

void LimitedDiamondSaleDialog::SetSaleEndDateTime(const engine::DateTime& value) {
  engine::Prefs::SetString(DiamondSaleTimeKey, value.Format(format));
  engine::Prefs::Save();
}

// Defined here, where DiamondShop and DiamondShopItem are complete types; the header only forward
// declares them.
LimitedDiamondSaleDialog::LimitedDiamondSaleDialog() = default;
LimitedDiamondSaleDialog::LimitedDiamondSaleDialog(const LimitedDiamondSaleDialog&) = default;
LimitedDiamondSaleDialog::~LimitedDiamondSaleDialog() = default;

std::string LimitedDiamondSaleDialog::LeftTimeText(int32_t seconds) {
  if (seconds <= 0) return "00:00";
  char text[16];
  // 1799 seconds give 29:59. The remainder by 100 holds the minutes to two digits.
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
  return text;
}

void LimitedDiamondSaleDialog::ShowPanel(bool shown) {
  if (engine::GameObject* panel = saleObj.get()) panel->SetActive(shown);
}

void LimitedDiamondSaleDialog::CheckSale() {
  if (!AlreadyShowDiamondSaleToday()) {
    // The end time and the started flag go to the store together, in one save.
    SetAlreadyShowDiamondSaleToday(true);
    SetSaleEndDateTime(engine::Clocks::UtcNow().AddSeconds(saleLimitTime * 60.0));
  }
  endTime = SaleEndDateTime();
  leftTime = SecondsUntil(endTime);
  canOpenSaleDialog = leftTime > 0;
  // A filled diamondInfoList is the sign that the products have been loaded; the sale product
  // itself is looked up in otherShopInfoList.
  if (!DiamondShop::diamondInfoList.empty()) {
    ReflectSaleData();
    reflectData = true;
    if (canOpenSaleDialog) ShowPanel(true);
    return;
  }
  DiamondShop* store = diamondShop.get();
  if (store == nullptr) {
    Debug::LogWarning("LimitedDiamondSaleDialog: no store component to fetch the product list");
    return;
  }
  store->SkipCreate = true;
  if (QM::Purchase::PurchaseManager::IsInitialized == QM::Purchase::PurchaseManager::InitializeStatus::Complete) {
    store->Connect();
  } else if (MainManager* main = MainManager::instance.get()) {
    // The callback may run after the store is gone, so it holds a Ref and tests it instead of
    // keeping a raw pointer.
    engine::Ref<DiamondShop> target(store);
    main->InitPurchase([target] {
      if (target) target->Connect();
    });
  }
}

void LimitedDiamondSaleDialog::ReflectSaleData() {
  for (const DiamondShop::DiamondInfo& info : DiamondShop::otherShopInfoList) {
    if (info.productId != SaleProductId) continue;
    DiamondShopItem* row = diamondShopItemBase.get();
    if (row == nullptr) return;
    const bool japan = Global::country == "JP";
    if (row->billingControllerCustom)
      row->billingControllerCustom->billingProductId = MainManager::BillingProductId::d_sale;
    if (row->buyButtonController) row->buyButtonController->productIdentifier = info.productId;
    row->index = info.index;
    if (row->itemSprite) row->itemSprite->SetSpriteName(info.itemSpriteName);
    if (row->addNumLabel) row->addNumLabel->SetText("x" + std::to_string(info.num));
    if (row->velueLabel) row->velueLabel->SetText(japan ? "￥" + std::to_string(info.valueJP) : "＄" + info.valueEN);
    if (ui::Label* label = row->descriptionLabel.get()) {
      const std::string& text = japan ? info.descriptionJP : info.descriptionEN;
      label->SetText(text);
      label->gameObject()->SetActive(!text.empty());
    }
    row->diamondInfo = info;
    return;
  }
}

void LimitedDiamondSaleDialog::Update() {
  if (!canOpenSaleDialog) return;
  if (JustBoughtSaleDiamond) {
    ShowPanel(false);
    canOpenSaleDialog = false;
    return;
  }
  if (reflectData) {
    // leftTime is tested before it is recomputed, so the frame that reaches zero still draws 00:00
    // and the next one hides the panel.
    if (leftTime <= 0) {
      ShowPanel(false);
      canOpenSaleDialog = false;
      if (leftTimeLabel) leftTimeLabel->SetText("00:00");
      return;
    }
    leftTime = SecondsUntil(endTime);
    if (leftTimeLabel) leftTimeLabel->SetText(LeftTimeText(leftTime));
    return;
  }
  // The products were missing in CheckSale; this looks again each frame and fills the row once
  // they arrive.
  if (!DiamondShop::diamondInfoList.empty()) {
    ReflectSaleData();
    reflectData = true;
    if (canOpenSaleDialog) ShowPanel(true);
  }
}
