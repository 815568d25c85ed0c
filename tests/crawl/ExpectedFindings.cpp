// The faults the crawl finds that are known and being mended, each with the fault it belongs to.
// When a mend lands, its lines go: the crawl fails while a line lists a fault it no longer finds.
#include "tests/crawl/Findings.h"

namespace crawl {

namespace {
constexpr const char* kExitDialogs = "title: the back key does nothing and no scene holds the quit confirmation";
constexpr const char* kRoulette = "bonus roulette: the start button has no active collider, so the board never closes";
constexpr const char* kOrderIds =
    "beyond the list: the purchase stand-in numbers its orders afresh at every start of the app, so a purchase "
    "after a restart reuses an order id already granted and is refused";
constexpr const char* kAlbumHelp =
    "beyond the list: the album's help button opens its help window by a message to that window while it is inactive";
constexpr const char* kJumpPanel = "beyond the list: the map's jump panel places a jump button off the right edge";
}  // namespace

const std::vector<KnownFinding>& KnownFindings() {
  static const std::vector<KnownFinding> known = {
      {"Title", Check::ByName, "Title UI Root/QuitWindow.Open", kExitDialogs},
      {"Cage", Check::Closes, "UI Root/RouletteManager/Roulette/*", kRoulette},
      {"Cage", Check::LogLine, "MainManager: the purchase GPA.3300-1 of diamond2 was granted before*", kOrderIds},
      {"Cage", Check::Effect, "UI Root/DiamondShop/DiamondShopWindow/Panel/List/DiamondShopItem_2", kOrderIds},
      {"Cage", Check::ByName, "UI Root/CollectionAlbum/CollectionHelpWindow.Open", kAlbumHelp},
      {"Cage", Check::Effect, "UI Root/CollectionAlbum/CollectionWindow/HelpButton", kAlbumHelp},
      {"Map", Check::LogLine, "MainManager: the purchase GPA.3300-1 of diamond2 was granted before*", kOrderIds},
      {"Map", Check::Reach, "MapJumpRoot/JumpPanel/JumpButton(Clone)", kJumpPanel},
  };
  return known;
}

}  // namespace crawl
