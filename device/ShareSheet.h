#pragma once
// The phone's share sheet. Nothing answers; what was handed over is written to the log as
// "Share" (text, link) or "ShareImage" (text, link, image file path).

#include <string>

#include "device/CallLog.h"

namespace device {

class ShareSheet {
 public:
  static void Share(const std::string& text, const std::string& link);
  static void Share(const std::string& text, const std::string& link, const std::string& imagePath);
  static const CallLog& log();
};

}  // namespace device
