// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kCageBackKey =
    "beyond the list: in the cage the back key closes the leaderboards and leaves the cage for the title at once, since "
    "the back key heeds the leaderboards' flag on the map only";
constexpr const char* kDressUpQuiet =
    "beyond the list: in the dress-up view the toy tab of the furniture shop, the dress window's dress items and its "
    "hamster icon show nothing the crawl can see (a dress's change on the hamster model is not told from "
    "the model's own motions)";
constexpr const char* kCageRankingPopup =
    "beyond the list: in the cage the leaderboards' loading message has no close button a tap reaches";
constexpr const char* kRaceWindows =
    "beyond the list: at a race's start its item and pause windows take taps under the first-race help";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Playground", Check::Closes, "UI Root/RankingWindow/Panel", kCageBackKey},
      {"Playground", Check::Effect, "UI Root/FurnitureShopWindow/TabItemObject/TabPanel/Toy", kDressUpQuiet},
      {"Playground", Check::Effect, "UI Root/DressWindow/ItemScrollView/DressUpItemBase(Clone)", kDressUpQuiet},
      {"Playground", Check::Effect, "UI Root/DressWindow/DressUpHamsterBase(Clone)", kDressUpQuiet},
      {"Playground", Check::Closes, "UI Root/RankingWindow/Panel/MessagePopup/CloseButton", kCageRankingPopup},
      {"Playground", Check::Reach, "UI Root/RankingWindow/Panel/MessagePopup/CloseButton", kCageRankingPopup},
      {"Playground", Check::Reach, "UI Root/ItemWindow/Panel/UseButton", kRaceWindows},
      {"Playground", Check::Reach, "UI Root/StopWindow/Panel/QuitButton", kRaceWindows},
  };
  return known;
}

}  // namespace crawl
