// The store window: one row per pack under the monthly pass, the pass's buttons and days left,
// and the way in from the header's diamond button.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/DiamondShopItem.h"
#include "services/purchase/PurchaseManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shops/LoginBonus.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/EnumMembers.h"
#include "toolkit/device/Global.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

// Rows go down from the top y by this step. With the first pack at 125, the third stands at 125 -
// 2 * 90 = -55.
constexpr float kRowStep = 90;
constexpr float kPassAbove = 180;
constexpr float kFirstRowWithoutPass = 125;

// Fills a row from its pack; false when the product id names no store product (the row is not kept).
bool Fill(DiamondShopItem& row, const DiamondShop::DiamondInfo& info) {
  std::optional<MainManager::BillingProductId> product;
  // The catalogue's product id has to be spelled exactly like an enum member's name, as the
  // member's value is found by comparing texts.
  for (const auto& member : toolkit::MembersOf<MainManager::BillingProductId>()) {
    if (member.name == info.productId) product = member.value;
  }
  // The product is settled before the row is touched, so a refused row keeps what it held before
  // the call.
  if (!product) {
    Debug::LogWarning("DiamondShop: the catalogue product \"" + info.productId + "\" is not sold here; it gets no row");
    return false;
  }
  if (row.billingControllerCustom) row.billingControllerCustom->billingProductId = *product;
  if (row.buyButtonController) row.buyButtonController->productIdentifier = info.productId;
  row.index = info.index;
  if (row.itemSprite) row.itemSprite->SetSpriteName(info.itemSpriteName);
  if (row.saleSprite) toolkit::SetShown(row.saleSprite->gameObject(), info.saleFlag);
  if (row.addNumLabel) row.addNumLabel->SetText("x" + std::to_string(info.num));
  // One test chooses both the currency and the language of the description, so the two can't
  // disagree within a row. With valueJP 120 a row shows "￥120" in Japan; elsewhere valueEN goes in
  // after the dollar sign as it stands.
  const bool japan = Global::country == "JP";
  if (row.velueLabel) row.velueLabel->SetText(japan ? "￥" + std::to_string(info.valueJP) : "＄" + info.valueEN);
  if (row.descriptionLabel) {
    const std::string& text = japan ? info.descriptionJP : info.descriptionEN;
    row.descriptionLabel->SetText(text);
    toolkit::SetShown(row.descriptionLabel->gameObject(), !text.empty());
  }
  row.diamondInfo = info;
  return true;
}

// Only the height is the caller's; x, z, scale and rotation come from the template. The values are
// local, so a row lines up only when it has the same parent as `like`.
void Place(engine::GameObject& row, const engine::Transform& like, float y) {
  engine::Transform& t = row.transform();
  t.SetLocalScale(like.localScale());
  t.SetLocalRotation(like.localRotation());
  const engine::Vector3 p = like.localPosition();
  t.SetLocalPosition({p.x, y, p.z});
}

}  // namespace

// Takes the shortest way that the state allows. A filled catalogue is built into rows and opened
// at once, a finished purchase set-up goes on to ConnectSelect, and otherwise the set-up runs
// first and Connect follows in its callback. With no MainManager nothing happens.
void DiamondShop::OpenOrConnect() {
  SkipCreate = false;
  if (!diamondInfoList.empty()) {
    Create();
    if (messageWindow) messageWindow->Open();
  } else if (QM::Purchase::PurchaseManager::IsInitialized == QM::Purchase::PurchaseManager::InitializeStatus::Complete) {
    ConnectSelect(true, nullptr);
  } else if (MainManager* main = MainManager::instance.get()) {
    // The callback may run after this window is gone, so it holds a Ref and tests it instead of
    // using a bare `this`.
    engine::Ref<DiamondShop> self(this);
    main->InitPurchase([self] {
      if (self) self->Connect();
    });
  }
}

void DiamondShop::Create() {
  if (createComplete) return;
  DiamondShopItem* base = diamondShopItemBase.get();
  // With no template there is nothing to copy. The work still counts as complete, so later
  // openings don't try again.
  if (base == nullptr) {
    createComplete = true;
    return;
  }
  engine::GameObject& baseObject = *base->gameObject();
  const engine::Transform& like = baseObject.transform();
  engine::Transform* parent = like.parent();
  // Decides both whether the pass row is shown and where the pack rows begin.
  const bool passKnown = LoginBonus::GetVipRestDay;
  for (size_t k = 0; k < otherShopInfoList.size(); ++k) {
    const DiamondInfo& info = otherShopInfoList[k];
    // Of this list only the monthly pass gets a row, and it reuses the existing vip object instead
    // of a copy.
    if (info.productId != "monthly_login_bonus" || !vip) continue;
    engine::GameObject& row = *vip->gameObject();
    if (!passKnown) {
      row.SetActive(false);
      continue;
    }
    row.SetActive(true);
    row.transform().SetParent(parent, false);
    // 180 is two row steps, so the pass stands two steps above the first pack's place.
    Place(row, like, like.localPosition().y + kPassAbove);
    row.SetName("DiamondShopItem_" + std::to_string(k + 1));
    Fill(*vip, info);
  }
  // The template is active while copies are taken from it and is switched off after the loop, so
  // it doesn't show as a row of its own.
  baseObject.SetActive(true);
  const float top = passKnown ? like.localPosition().y : kFirstRowWithoutPass;
  // The offer wall's entry, while the server's settings ask for it, stands first among the packs
  // or right after them.
  engine::GameObject* offerWall = ShopTapjoy.Get() ? shopTapJoyObject.get() : nullptr;
  if (offerWall != nullptr) offerWall->transform().SetParent(parent, false);
  const bool offerWallFirst = offerWall != nullptr && ShopTapjoyTop.Get();
  if (offerWallFirst) Place(*offerWall, like, top);
  // Counts places used, not list entries, so a skipped pack leaves no gap. With the offer wall
  // first and packs A, "d_sale", B, the wall is at top, A at top - 90 and B at top - 180, while
  // the objects' names keep the list positions 1 and 3.
  int32_t made = offerWallFirst ? 1 : 0;
  for (size_t k = 0; k < diamondInfoList.size(); ++k) {
    const DiamondInfo& info = diamondInfoList[k];
    if (info.productId == "d_sale") continue;
    engine::GameObject* copy =
        engine::GameObject::Instantiate(baseObject, nullptr, "DiamondShopItem_" + std::to_string(k + 1));
    copy->transform().SetParent(parent, false);
    DiamondShopItem* row = copy->GetComponent<DiamondShopItem>();
    if (row == nullptr || !Fill(*row, info)) {
      // The copy already hangs under the parent, so a refused one must be destroyed or it would
      // stay among the rows.
      engine::GameObject::Destroy(copy);
      continue;
    }
    Place(*copy, like, top - kRowStep * static_cast<float>(made));
    ++made;
  }
  // `made` now equals the number of pack rows, so after three packs the wall goes to top - 270.
  if (offerWall != nullptr && !offerWallFirst) Place(*offerWall, like, top - kRowStep * static_cast<float>(made));
  baseObject.SetActive(false);
  createComplete = true;
}

// The button and the label exclude each other: 0 days or fewer shows the button, 1 or more the
// label. Without a save both stay as they are.
void DiamondShop::SetVipUIAfterGet() {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const int32_t days = save->monthlyBonusRestDay;
  toolkit::SetShown(yesButton.get(), days <= 0);
  toolkit::SetShown(boughtLabel.get(), days > 0);
  if (vipLeftDays) {
    // Asked every frame: the text is formatted again only when the days, the table's text or the
    // label's text differ from the last time.
    static int32_t shownDays = 0;
    // These belong to the function, not to one window, and outlive it. The comparison with the
    // label's own text is what gets a new window's label filled when days and pattern are
    // unchanged.
    static std::string shownPattern, shownText;
    const std::string_view pattern = LocalizationCustom::GetView("708", LocalizationCustom::LocalizeType::Normal);
    if (days != shownDays || pattern != shownPattern || vipLeftDays->text() != shownText || shownText.empty()) {
      shownDays = days;
      shownPattern.assign(pattern);
      shownText = LocalizationCustom::Format("708", LocalizationCustom::LocalizeType::Normal, days);
      vipLeftDays->SetText(shownText);
    }
  }
}

// Gives the yen number whatever the country; 0 stands for a product that GetDiamondInfo doesn't
// find.
int32_t DiamondShop::GetPriceNum(const std::string& productId) {
  const auto info = GetDiamondInfo(productId);
  return info ? info->valueJP : 0;
}

bool DiamondShop::CheckSale(shops::ItemType itemType) {
  return itemType == shops::ItemType::TrainingStamina && RecoveryStaminaSale.Get();
}

void DiamondShop::Start() {
  // Only the first entry decides; with an empty list the object keeps its present state.
  if (!TapjoyAndCARewardList.empty()) toolkit::SetShown(tapJoyObject.get(), TapjoyAndCARewardList.front().show);
  toolkit::SetShown(shopTapJoyObject.get(), ShopTapjoy.Get());
}

void DiamondShop::Update() { SetVipUIAfterGet(); }

const engine::MessageTable& DiamondShop::Messages() const {
  static const engine::MessageTable table({{"OpenOrConnect", &DiamondShop::OpenOrConnect}}, Component::Messages());
  return table;
}
