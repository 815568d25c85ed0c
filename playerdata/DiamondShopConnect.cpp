// The store window's catalogue: "/Purchase/GetMstProduct" fills the store's packs and its extra
// products, and the window opens once the rows are built. A reply that does not read, or that
// lists no product (an error object, an empty object), is refused: the lists stay as they were and
// nothing waiting for the catalogue runs, as when the request fails.

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"
#include "shell/MessageWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace {

bool IsOther(const std::string& productId) {
  return std::find(std::begin(DiamondShop::OtherProductIds), std::end(DiamondShop::OtherProductIds), productId) !=
         std::end(DiamondShop::OtherProductIds);
}

DiamondShop::DiamondInfo InfoOf(const DiamondShop::MstProductDto& entry, int32_t index) {
  DiamondShop::DiamondInfo info;
  info.productId = entry.productId;
  info.valueJP = entry.priceJp;
  info.valueEN = entry.price;
  info.num = entry.volume;
  info.descriptionJP = entry.descriptionJp;
  info.descriptionEN = entry.description;
  info.itemSpriteName = entry.spriteName;
  info.index = index;
  info.successMethodName = "BuySuccessDiamond";
  info.saleFlag = entry.deleteFlg == 2;
  info.mstProductId = entry.id;
  return info;
}

}  // namespace

void DiamondShop::AddList(const MstProductJson& json) {
  diamondInfoList.clear();
  otherShopInfoList.clear();
  for (size_t k = 0; k < json.mstProduct.size(); ++k) {
    const MstProductDto& entry = json.mstProduct[k];
    if (entry.needVer > AppVersion) continue;
    (IsOther(entry.productId) ? otherShopInfoList : diamondInfoList).push_back(InfoOf(entry, static_cast<int32_t>(k)));
    if (entry.deleteFlg == 2) SaleFlag = true;
  }
}

bool DiamondShop::AddList(Quillmarsh::Json::JsonOperation& jo) {
  connect = false;
  const auto json = jo.GetJson<MstProductJson>();
  if (!json) {
    Debug::LogWarning("DiamondShop: the store catalogue does not read; the store lists stay as they were");
    return false;
  }
  if (json->mstProduct.empty()) {
    Debug::LogWarning("DiamondShop: the store catalogue lists no product; the store lists stay as they were");
    return false;
  }
  AddList(*json);
  return true;
}

void DiamondShop::CreateList(Quillmarsh::Json::JsonOperation& jo) {
  if (!AddList(jo) || SkipCreate) return;
  Create();
  if (openWindow && messageWindow) messageWindow->Open();
  if (connectSuccessAction) {
    std::function<void()> run = std::move(connectSuccessAction);
    connectSuccessAction = nullptr;
    run();
  }
}

void DiamondShop::ConnectSelect(bool open, std::function<void()> successAction) {
  if (connect) return;
  connectSuccessAction = std::move(successAction);
  openWindow = open;
  connect = true;
  engine::Ref<DiamondShop> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::Purchase("GetMstProduct"),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        if (self) self->CreateList(jo);
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->connect = false;
      },
      nullptr, {"deviceId", Global::deviceId, "categoryId", "1", "addedCategoryId", "4,5"});
  if (op) {
    op->Start();
  } else {
    connect = false;
  }
}
