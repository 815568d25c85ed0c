// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kCageBackKey =
    "beyond the list: in the cage the back key closes the leaderboards and leaves the cage for the title at once, since "
    "the back key heeds the leaderboards' flag on the map only";
constexpr const char* kRingUnderSale =
    "beyond the list: on the map after a first stage the ring's difficult-world button, turned to the back, lies "
    "under the sale button, which takes its tap";
constexpr const char* kMapNaming =
    "beyond the list: the map builds no name input, so once a stage is played the name row of the map's settings "
    "window opens nothing (every crawl that passes the map finds the field empty)";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Map", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"Events", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"Stage", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"GameOver", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"ModeSelect", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"Cage/Rest", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"CageAfterTutorial/Rest", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"Playground/Rest", Check::Field, "UI Root/Setting Setting.nameInputWindow", kMapNaming},
      {"Events/Map", Check::Effect, "UI Root/Setting/Panel/NameInput/Input", kMapNaming},
      {"Events", Check::Reach,
       "UI Root/Header/CircleRotation/DifficultButtonPanel/DifficultButtonScale/DifficultButton", kRingUnderSale},
      {"CageAfterTutorial/Rest", Check::Closes, "UI Root/RankingWindow/Panel", kCageBackKey},
      {"Playground/Online", Check::Closes, "UI Root/RankingWindow/Panel", kCageBackKey},
  };
  return known;
}

}  // namespace crawl
