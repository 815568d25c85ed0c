// The local server's store window catalogue: the asked categories only, in category order, with
// a list of added categories that may hold texts that are no number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "tests/support/TestServer.h"

namespace {

// Asks for the store catalogue and gives the product ids in reply order. Without a reply it
// returns a text that matches no expected list, so the failure message names the cause.
std::vector<std::string> Products(testsupport::TestServer& server, const std::string& category,
                                  const std::string& added) {
  engine::WebForm form;
  form.AddField("deviceId", "QM-DESKTOP-0001");
  form.AddField("categoryId", category);
  form.AddField("addedCategoryId", added);
  engine::WebRequest request(server.Url("/Purchase/GetMstProduct"), form);
  if (!testsupport::PollUntilDone(request)) return {"no reply"};
  const auto reply = nlohmann::json::parse(request.text(), nullptr, false);
  std::vector<std::string> ids;
  // at() throws when the list or a field is missing, which fails the test instead of passing as an
  // empty catalogue.
  for (const auto& entry : reply.at("mstProduct")) {
    EXPECT_GE(entry.at("priceJp").get<int>(), 0);
    ids.push_back(entry.at("productId").get<std::string>());
  }
  EXPECT_TRUE(reply.contains("nowTime"));
  return ids;
}

TEST(PurchaseRoutes, TheStoreCatalogueHoldsTheAskedCategoriesOnly) {
  testsupport::TestServer server;
  const std::vector<std::string> packs{"diamond1", "diamond2", "diamond3", "diamond4", "diamond5", "diamond6"};
  EXPECT_EQ(Products(server, "1", ""), packs);
  std::vector<std::string> all = packs;
  // Category 4 adds the monthly bonus and 5 the sale, after the packs of category 1.
  all.insert(all.end(), {"monthly_login_bonus", "d_sale"});
  EXPECT_EQ(Products(server, "1", "4,5"), all);
  // "x" is no number and selects nothing. From "5,;drop" only the 5 counts, which leaves the sale
  // product.
  EXPECT_EQ(Products(server, "x", "5,;drop"), std::vector<std::string>{"d_sale"});
}

}  // namespace
