// The app-wide manager as the purchase module's listener: it starts the module, buys products by
// their store ids, and grants a completed purchase, saves, reports the revenue and runs the buying
// screen's completion action. Each store transaction is granted once: its id goes into the save
// record in the same save as the goods, so a purchase the store delivers again (reported twice,
// or left unconfirmed by a crash right after the grant) grants nothing more.
#include <exception>
#include <map>

#include "device/Attribution.h"
#include "engine/Clock.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "services/purchase/PurchaseManager.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/LimitedDiamondSaleDialog.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

namespace {

// The attribution service's purchase-revenue event.
constexpr const char* kRevenueEventToken = "q7hx2m";
constexpr int32_t kSmallPackYen = 99;

// Splits the comma-separated text, oldest id first, and skips empty pieces: "a,,b" gives a and b.
std::vector<std::string> GrantedIds(const SaveData::Data& data) {
  std::vector<std::string> ids;
  size_t start = 0;
  const std::string& text = data.grantedTransactionIds;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) ids.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

// The action is taken out and its slot cleared before it runs, so an action that stores a new one
// in the same slot doesn't have it wiped afterwards, and a second call finds nothing to run.
void RunOnce(std::function<void()>& action) {
  if (!action) return;
  std::function<void()> run = std::move(action);
  action = nullptr;
  run();
}

}  // namespace

// Keeps the action until OnInitializeSeccess runs it. Without a device id nothing is started and
// the action isn't kept.
void MainManager::InitPurchase(std::function<void()> action) {
  if (Global::deviceId.empty()) {
    Debug::Log("MainManager: no device id yet; the purchase module is not started");
    return;
  }
  purchaseAction = std::move(action);
  QM::Purchase::PurchaseManager::Initialize(this, Global::deviceId);
}

// Buys at once when the product list is loaded. Otherwise, with init set, it starts the module and
// leaves the id and action for the version without arguments to finish.
void MainManager::Purchase(const std::string& productId, bool init, std::function<void()> successAction) {
  if (productJson && !productJson->productList.empty()) {
    const auto& list = productJson->productList;
    for (size_t k = 0; k < list.size(); ++k) {
      if (!list[k] || list[k]->productId != productId) continue;
      buySuccessAction = std::move(successAction);
      // The module takes the position in the list counted from 1, so the third product is 3.
      QM::Purchase::PurchaseManager::Purchase(static_cast<int32_t>(k + 1));
      return;
    }
    // A loaded list without this product ends the request, and the earlier buySuccessAction stays
    // untouched.
    return;
  }
  if (!init) return;
  // Stored before the start, because the module's answer runs Purchase() without arguments, which
  // looks this id up.
  productIdWork = productId;
  buySuccessAction = std::move(successAction);
  engine::Ref<MainManager> self(this);
  InitPurchase([self] {
    if (self) self->Purchase();
  });
}

// Second half of a purchase that had to wait for the list. buySuccessAction was already set by the
// first half, so just the lookup is left.
void MainManager::Purchase() {
  if (!productJson || productJson->productList.empty()) return;
  const auto& list = productJson->productList;
  for (size_t k = 0; k < list.size(); ++k) {
    if (!list[k] || list[k]->productId != productIdWork) continue;
    QM::Purchase::PurchaseManager::Purchase(static_cast<int32_t>(k + 1));
    return;
  }
}

void MainManager::OnInitializeSeccess(const QM::Purchase::ProductJson& json) {
  // The list must be in place before the action runs, since a waiting purchase searches it.
  productJson = json;
  RunOnce(purchaseAction);
}

void MainManager::OnInitializeFailed(const std::string&) {}
void MainManager::OnPurchaseFailed(const std::string&) {}
void MainManager::OnRegisterPurchaseDeferred(const device::StoreProduct&) {}
void MainManager::OnRestoreTransactionsSuccess(bool) {}
void MainManager::OnRestoreTransactionsFailed(const std::string&) {}

bool MainManager::TransactionGranted(const std::string& transactionId) {
  const SaveData* save = SaveData::instance.get();
  // A purchase without an id can't be recognised again, so it counts as not granted.
  if (save == nullptr || transactionId.empty()) return false;
  for (const auto& id : GrantedIds(save->data)) {
    if (id == transactionId) return true;
  }
  return false;
}

// Adds the id at the end of the record's list in memory and doesn't save; a grant that follows
// writes it out.
void MainManager::RecordGrantedTransaction(const std::string& transactionId) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || transactionId.empty()) return;
  std::vector<std::string> ids = GrantedIds(save->data);
  ids.push_back(transactionId);
  // Drops ids from the front, the oldest, until the allowed number is left; an id that has dropped
  // out is no longer recognised.
  if (ids.size() > GrantedTransactionIdsKept) ids.erase(ids.begin(), ids.end() - GrantedTransactionIdsKept);
  std::string text;
  for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
  save->data.grantedTransactionIds = std::move(text);
}

// Checks for a repeat, notes the id, grants, reports the revenue and then runs the screen's
// action. The id must be noted before the grant, whose save is meant to carry both.
void MainManager::OnPurchaseSeccess(const QM::Purchase::PurchaseJson& purchaseJson) {
  Debug::Log("Purchase Successedした");
  if (TransactionGranted(purchaseJson.transactionId)) {
    Debug::LogWarning("MainManager: the purchase " + purchaseJson.transactionId + " of " + purchaseJson.productId +
                      " was granted before; nothing more is granted");
    // The buying screen still gets its completion, so it doesn't keep waiting on a repeated
    // delivery.
    RunOnce(buySuccessAction);
    return;
  }
  // The id is saved by the grant's own save, together with the goods.
  RecordGrantedTransaction(purchaseJson.transactionId);
  const int32_t revenue = Grant(purchaseJson.productId);
  // The goods have been handled by now, so a failed report is logged and the screen's action still
  // runs.
  try {
    QM::GoogleAnalytics::GoogleAnalyticsManager::LogTransaction(purchaseJson.productId, purchaseJson.productId, revenue,
                                                                0, 0, "JPY");
    device::Attribution::TrackRevenue(kRevenueEventToken, revenue, "JPY", purchaseJson.transactionId);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("MainManager: the revenue report failed: ") + e.what());
  }
  RunOnce(buySuccessAction);
}

// Hands out the goods for a store id and returns the yen amount to report. Diamond packs are tried
// first, with their price from the shop's list; other products have fixed amounts here, and an
// unknown id gives 0.
int32_t MainManager::Grant(const std::string& productId) {
  int32_t revenue = 0;
  if (BuyCheckDiamond(productId, revenue)) return revenue;
  static const std::map<std::string, BillingProductId, std::less<>> products = {
      {"lifepoint", BillingProductId::lifepoint},
      {"stageunlock", BillingProductId::stageunlock},
      {"continueticket", BillingProductId::continueticket},
      {"eventcontinueticket", BillingProductId::eventcontinueticket},
      {"starterpack", BillingProductId::starterpack},
      {"cat22", BillingProductId::cat22},
      {"d_sale", BillingProductId::d_sale},
      {"monthly_login_bonus", BillingProductId::monthly_login_bonus},
  };
  const auto product = products.find(productId);
  if (product == products.end()) return 0;
  switch (product->second) {
    case BillingProductId::lifepoint: BuySuccessLifePoint(); return kSmallPackYen;
    case BillingProductId::stageunlock: BuySuccessStageUnlock(); return kSmallPackYen;
    case BillingProductId::continueticket: BuySccessContinueTicket(); return kSmallPackYen;
    case BillingProductId::eventcontinueticket: BuySccessEventContinueTicket(); return kSmallPackYen;
    case BillingProductId::starterpack: BuySuccessItemPack(); return 240;
    case BillingProductId::cat22: BuySuccessCat(22); return kSmallPackYen;
    case BillingProductId::d_sale: BuySuccessDSale(); return 120;
    case BillingProductId::monthly_login_bonus: BuySuccessMonthlyLoginBonus(); return 370;
    default: return 0;  // a diamond pack missing from the store's list
  }
}

// Returns false, with revenue untouched, when the id is no diamond pack or there is no record;
// Grant then looks in its own table.
bool MainManager::BuyCheckDiamond(const std::string& productId, int32_t& revenue) {
  const auto info = DiamondShop::GetDiamondInfo(productId);
  SaveData* save = SaveData::instance.get();
  if (!info || save == nullptr) return false;
  save->data.diamondPoint += info->num;
  save->data.isPurchase += 1;
  save->Save();
  revenue = info->valueJP;
  return true;
}

namespace {

// Changes the live record and saves it; nothing without a record.
template <class Change>
void GrantToRecord(Change&& change) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) {
    Debug::LogWarning("MainManager: no save record to grant the purchase into");
    return;
  }
  // Change and save belong together: what the callback alters, along with a transaction id noted
  // just before, is written in one go.
  change(*save);
  save->Save();
}

}  // namespace

void MainManager::BuySuccessLifePoint() {
  GrantToRecord([](SaveData& save) { save.data.chancePoint += 5; });
}

void MainManager::BuySuccessStageUnlock() {
  if (SaveData::instance) SaveData::instance->AddPlayLockStage(SaveData::PlayUnlockType::Ticket);
}

void MainManager::BuySccessContinueTicket() {
  GrantToRecord([](SaveData& save) { save.data.continuePoint += 1; });
}

void MainManager::BuySccessEventContinueTicket() {
  GrantToRecord([](SaveData& save) { save.data.eventContinueTicket += 1; });
}

void MainManager::BuySuccessItemPack() {
  GrantToRecord([](SaveData& save) {
    SaveData::Data& d = save.data;
    // Exactly 0 ends the offer without the expiry step in UpdateClocks, which acts on negative
    // values.
    d.StarterTimer = 0;
    DiamondShop::ItemPackFlag = false;
    const int32_t n = DiamondShop::ItemPackNum;
    d.hammerPoint += n;
    d.rainbowPoint += n;
    d.bombPoint += n;
    d.crossPoint += n;
    d.diamondPoint += 25;
    // Marks a running offer as bought, 1 to 2; other states stay as they are.
    if (d.itemPack == 1) d.itemPack = 2;
  });
}

void MainManager::BuySuccessCat(int32_t catNo) { BuyDiamondWindow::GetItem(shops::Category::Cat, catNo, 1, 0, true); }

void MainManager::BuySuccessDSale() {
  // The sale's end is set to the present moment, so the purchase closes the sale.
  LimitedDiamondSaleDialog::SetSaleEndDateTime(engine::Clocks::UtcNow());
  LimitedDiamondSaleDialog::JustBoughtSaleDiamond = true;
  GrantToRecord([](SaveData& save) {
    save.data.diamondPoint += 13;
    save.data.isPurchase += 1;
  });
}

void MainManager::BuySuccessMonthlyLoginBonus() {
  GrantToRecord([](SaveData& save) {
    save.data.diamondPoint += 10;
    save.data.isPurchase += 1;
    // Set to 30, not added to, so buying again with 10 days left gives 30 and not 40.
    save.monthlyBonusRestDay = 30;
  });
}
