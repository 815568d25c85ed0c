// The store component's product fetch: the store's packs and its extra products from the server's
// product reply.

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

bool IsOther(const std::string& productId) {
  return std::find(std::begin(DiamondShop::OtherProductIds), std::end(DiamondShop::OtherProductIds), productId) !=
         std::end(DiamondShop::OtherProductIds);
}

DiamondShop::DiamondInfo InfoOf(const DiamondShop::ProductInfo::ProductData& entry, int32_t index) {
  DiamondShop::DiamondInfo info;
  info.productId = entry.productId;
  info.valueJP = entry.priceJp;
  info.valueEN = entry.price;
  info.num = entry.volume;
  info.descriptionJP = entry.descriptionJp;
  info.descriptionEN = entry.description;
  info.itemSpriteName = entry.spriteName;
  info.index = index;
  info.mstProductId = entry.id;
  return info;
}

}  // namespace

void DiamondShop::SetProductLists(const ProductInfo& info) {
  std::vector<DiamondInfo> main, others;
  for (size_t k = 0; k < info.productList.size(); ++k) {
    const ProductInfo::ProductData& entry = info.productList[k];
    if (entry.deleteFlg != 0 || entry.productId.empty()) continue;
    (IsOther(entry.productId) ? others : main).push_back(InfoOf(entry, static_cast<int32_t>(k)));
  }
  diamondInfoList = std::move(main);
  otherShopInfoList = std::move(others);
}

void DiamondShop::ConnectSelect(bool openWindow, std::function<void()> connectSuccessAction) {
  if (connecting) return;
  connecting = true;
  engine::Ref<DiamondShop> self(this);
  auto action = std::make_shared<std::function<void()>>(std::move(connectSuccessAction));
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::LoadProductInfo(),
      [self, action, openWindow](Quillmarsh::Json::JsonOperation& jo) {
        if (!self) return;
        self->connecting = false;
        const auto info = jo.GetJson<ProductInfo>();
        if (!info) {
          Debug::LogWarning("DiamondShop: the product list does not read; the store lists stay as they were");
          return;
        }
        SetProductLists(*info);
        if (self->SkipCreate) return;
        // The store window's rows are built by the store window itself when it opens.
        if (openWindow) self->gameObject()->SendMessage("OpenOrConnect");
        if (*action) {
          std::function<void()> run = std::move(*action);
          *action = nullptr;
          run();
        }
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->connecting = false;
      },
      nullptr, {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (op) {
    op->Start();
  } else {
    connecting = false;
  }
}
