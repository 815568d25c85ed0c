// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kDifficultJumpList =
    "beyond the list: in the difficult world the ring leads to, a page button of the page-jump list shows no effect, "
    "and the farthest one stays out of the list's view whatever the drag";
constexpr const char* kDifficultIcons =
    "beyond the list: in the difficult world the ring leads to, a stage icon lies in a clipped list that no drag "
    "scrolls it into";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Events/Windows", Check::Effect, "MapJumpRoot/JumpFilter/JumpPanel/JumpList/JumpButton(Clone)",
       kDifficultJumpList},
      {"Events/Windows", Check::Reach, "MapJumpRoot/JumpFilter/JumpPanel/JumpList/JumpButton(Clone)",
       kDifficultJumpList},
      {"Events/Windows", Check::Reach, "StageMap/StageIconManager/DifficultIconPack(Clone)/StageIcon3", kDifficultIcons},
  };
  return known;
}

}  // namespace crawl
