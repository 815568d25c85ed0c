// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kJumpPanel = "beyond the list: the map's jump panel places a jump button off the right edge";
constexpr const char* kStageInformation =
    "beyond the list: the stage asks the app-wide manager by name for its information dialog of kind 1, a message "
    "the manager does not answer, so that dialog never shows in a stage";
constexpr const char* kShareText =
    "beyond the list: the stage hides its share button and then sends it its text by name, so the share text never "
    "names the stage";
constexpr const char* kPauseAfterEnd =
    "beyond the list: after a game over the pause button still takes taps beside the result and does nothing";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Map", Check::Reach, "MapJumpRoot/JumpPanel/JumpButton(Clone)", kJumpPanel},
      {"Stage", Check::ByName, "MainManager.OpenInformationDialog", kStageInformation},
      {"Stage", Check::ByName, "UI Root/ResultWindow/Window/StageShareButton.SetBodyText", kShareText},
      {"GameOver", Check::ByName, "MainManager.OpenInformationDialog", kStageInformation},
      {"GameOver", Check::ByName, "UI Root/ResultWindow/Window/StageShareButton.SetBodyText", kShareText},
      {"GameOver", Check::Effect, "UI Root/PauseButton", kPauseAfterEnd},
  };
  return known;
}

}  // namespace crawl
