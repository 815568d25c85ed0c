// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {};
  return known;
}

}  // namespace crawl
