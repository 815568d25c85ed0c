#pragma once
// What a log line may show of a form field or reply member: secrets (change codes, invitation
// codes) never, a device id only by its last four characters. Both the game's request logs and
// the local server's use this one table.

#include <string>
#include <string_view>

#include "engine/net/WebForm.h"

namespace engine::net {

class LogMask {
 public:
  enum class Kind { Plain, Secret, DeviceId };

  static Kind KindOf(std::string_view name);
  // The value as a log line may show it: "***" for a secret, "****" and the last four characters
  // for a device id (all masked when it has four or fewer), the value itself otherwise.
  static std::string Value(std::string_view name, std::string_view value);
  // "name=value name=value ..." with every value masked by its name, and long values shortened.
  static std::string Fields(const WebForm& form);
};

}  // namespace engine::net
