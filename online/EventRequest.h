#pragma once
// What the three event request families share: the form of a score upload, the sending of a
// request through the request client, and the choice of the event record from an event-check
// reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/json/JsonManager.h"

class EventRequest {
 public:
  using Operation = std::shared_ptr<Quillmarsh::Json::JsonOperation>;
  using Callback = Quillmarsh::Json::JsonOperation::Callback;
  using Pairs = Quillmarsh::Json::JsonOperation::Pairs;

  // The phone's local clock as "yyyy-MM-dd HH:mm:ss", sent as `login_datetime`.
  static std::string LoginDatetime();

  // device_id, user_value01 .. user_value05, then battle_user_id when given, then login_datetime.
  static Pairs ScoreFields(int32_t value01, int32_t value02, std::optional<int32_t> battleUserId = std::nullopt);
  // device_id, event_id, then type_id when given.
  static Pairs EventFields(int32_t eventId, const char* typeId = nullptr);
  static Pairs DeviceFields();

  // Starts a request made by the request client; null (nothing sent) without one or without a
  // request manager.
  static Operation Start(Operation op);
  // Makes and starts a score upload once the device id is known (held until then,
  // toolkit/json/DeviceIdPosts.h); null (nothing sent) without a request manager.
  static Operation Send(const std::string& url, Callback success, Callback failure, Callback finally,
                        const Pairs& pairs);

  // The event the reply names: the first record, or the second when the first is null; none
  // when both are null or the chosen record is not active (activeFlag below 1).
  template <class Dto>
  static const Dto* ActiveEvent(const std::optional<Dto>& first, const std::optional<Dto>& second) {
    const std::optional<Dto>& chosen = first ? first : second;
    if (!chosen || chosen->activeFlag < 1) return nullptr;
    return &*chosen;
  }
};
