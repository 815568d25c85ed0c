// The store's lists from a catalogue reply: newer-app entries dropped, the extra products apart,
// positions counted over the whole reply, and a sale entry marking the run.

#include <gtest/gtest.h>

#include "playerdata/DiamondShop.h"

namespace {

DiamondShop::MstProductDto CatalogueEntry(int32_t id, const char* productId, int32_t needVer, int32_t deleteFlg) {
  DiamondShop::MstProductDto e;
  e.id = id;
  e.productId = productId;
  e.needVer = needVer;
  e.deleteFlg = deleteFlg;
  e.priceJp = id * 10;
  return e;
}

TEST(DiamondShopCatalogue, ListsSkipNewerEntriesKeepExtrasApartAndMarkTheSale) {
  DiamondShop::ResetStatics();
  DiamondShop::MstProductJson json;
  json.mstProduct = {CatalogueEntry(101, "diamond1", 0, 0), CatalogueEntry(102, "diamond2", 305, 0),
                     CatalogueEntry(103, "diamond3", 304, 2), CatalogueEntry(201, "monthly_login_bonus", 0, 0),
                     CatalogueEntry(301, "d_sale", 0, 0)};
  DiamondShop::AddList(json);

  ASSERT_EQ(DiamondShop::diamondInfoList.size(), 2u);
  EXPECT_EQ(DiamondShop::diamondInfoList[1].productId, "diamond3");
  EXPECT_EQ(DiamondShop::diamondInfoList[1].index, 2) << "positions count the skipped entry";
  EXPECT_TRUE(DiamondShop::diamondInfoList[1].saleFlag);
  EXPECT_EQ(DiamondShop::diamondInfoList[1].successMethodName, "BuySuccessDiamond");
  ASSERT_EQ(DiamondShop::otherShopInfoList.size(), 2u);
  EXPECT_FALSE(DiamondShop::GetDiamondInfo("d_sale"));
  EXPECT_EQ(DiamondShop::GetPriceNum("diamond3"), 1030);
  EXPECT_EQ(DiamondShop::GetPriceNum("diamond2"), 0);
  EXPECT_TRUE(DiamondShop::SaleFlag);

  // A later catalogue without a sale replaces the lists but leaves the run's sale mark.
  json.mstProduct = {CatalogueEntry(101, "diamond1", 0, 0)};
  DiamondShop::AddList(json);
  EXPECT_EQ(DiamondShop::diamondInfoList.size(), 1u);
  EXPECT_TRUE(DiamondShop::otherShopInfoList.empty());
  EXPECT_TRUE(DiamondShop::SaleFlag);
  DiamondShop::ResetStatics();
}

}  // namespace
