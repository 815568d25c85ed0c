#pragma once
// Moving an account to another device:
//   /device/loadChangeCode      device_id -> {newDeviceChangeCode, expirationDatetime, eof}: a fresh
//                               random nine-digit code, valid for 24 hours and for one use; asking
//                               again replaces the earlier code. An unknown device gets no code.
//   /device/executeDeviceChange device_id, invitation_code, change_code -> {isComplete, errorCode, eof}:
//                               when the codes name an account, the account moves to this device
//                               (the account this device had is retired) and the code is spent.
// errorCode: 0 done, 1 no device id or the device already holds that account, 2 the code has
// expired, 3 the codes match no unused code, 4 the account has applied for deletion.

#include <cstdint>

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class DeviceChangeRoutes {
 public:
  static constexpr int64_t ValidSeconds = 24 * 60 * 60;
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
