#pragma once
// The screen capture: the picture of the screen written as a PNG file, a few frames after the
// request as the profile says (or never). A relative path is taken under the app's data folder.
// The file appears whole (written aside, then renamed). Requests are written to the log as
// "Capture" (path).

#include <string>

#include "device/CallLog.h"

namespace device {

class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::string& path);
  static const CallLog& log();
};

}  // namespace device
