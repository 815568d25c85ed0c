#pragma once
// Builders of the status and device requests. Each makes one request through the request client,
// starts it and returns it (null when no request could be made). Every value goes out as text, in
// the order the server reads the fields.

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/json/JsonOperation.h"

class Service {
 public:
  using Callback = Quillmarsh::Json::JsonOperation::Callback;
  using Operation = std::shared_ptr<Quillmarsh::Json::JsonOperation>;

  // The player's status to "/user/updateUserStatus". "user_name" goes out only when the name is
  // not empty, "user_state08" only for an event id of 1 or more, "user_state13"/"user_state14"
  // only for counts of 1 or more, "icon_id"/"user_level" only for kinds of 1 or more.
  static Operation UpdateUserStatus(Callback success, Callback failure, Callback finally, const std::string& appVer,
                                    const std::string& deviceId, const std::string& country,
                                    const std::string& userName, int32_t stage, double playTime, int32_t eventStars,
                                    int32_t star, int32_t level, int32_t tapPoints, int32_t eventId, int32_t diamondNum,
                                    int32_t coinNum, const std::string& userAchieve, const std::string& userEvent,
                                    const std::string& userDifficult, const std::string& userItems,
                                    bool notificationFlag, const std::string& comment, int32_t catId, int32_t bedId,
                                    int32_t appUpdate, int32_t trainingLevel, int32_t strokeNum, int32_t eatNum);
  // Clears the server's request to replace the local state ("delete_flg" = "0").
  static Operation UpdateUserStatusDeleteFlg(Callback success, Callback failure, Callback finally,
                                             const std::string& deviceId);
  // The server's copy of the status, hamsters and items ("/user/loadUserStatusJoin").
  static Operation LoadUserStatusPebble12(Callback success, Callback failure, Callback finally,
                                          const std::string& deviceId);
  // A change code for moving the account to another device.
  static Operation DeviceLoadChangeCode(Callback success, Callback failure, Callback finally,
                                        const std::string& deviceId);
  // Takes over the account named by the two codes on this device.
  static Operation DeviceExecuteDeviceChange(Callback success, Callback failure, Callback finally,
                                             const std::string& deviceId, const std::string& invitationCode,
                                             const std::string& changeCode);

 private:
  static Operation Send(const std::string& url, Callback success, Callback failure, Callback finally,
                        const Quillmarsh::Json::JsonOperation::Pairs& pairs);
};
