/*
 * Records each share in a log that the reset clears, and does nothing else with it.
 */
#include "device/ShareSheet.h"

#include "device/StaticState.h"

namespace device {
namespace {
struct ShareSheetState {
  CallLog log;
  void Reset() { log.Clear(); }
};
}  // namespace

void ShareSheet::Share(const std::string& text, const std::string& link) {
  StaticState<ShareSheetState>().log.Add("Share", {text, link});
}

// Logged under its own name, so shares with an image can be told from plain ones.
void ShareSheet::Share(const std::string& text, const std::string& link, const std::string& imagePath) {
  StaticState<ShareSheetState>().log.Add("ShareImage", {text, link, imagePath});
}

const CallLog& ShareSheet::log() { return StaticState<ShareSheetState>().log; }

}  // namespace device
