#pragma once
// One completed purchase as the purchase manager reports it to its listener: the store's
// product id and transaction id (the listener reads only these two).

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "toolkit/json/qm/JsonBase.h"

namespace QM::Purchase {

struct PurchaseJson : QM::Json::JsonBase {
  int32_t id = 0;
  int32_t status = -1;
  std::string transactionId;
  std::string productId;
};
HAMSTER_RECORD_EXTENDS(PurchaseJson, QM::Json::JsonBase, id, status, transactionId, productId)

}  // namespace QM::Purchase
