// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kJumpPanel = "beyond the list: the map's jump panel places a jump button off the right edge";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Map", Check::Reach, "MapJumpRoot/JumpPanel/JumpButton(Clone)", kJumpPanel},
  };
  return known;
}

}  // namespace crawl
