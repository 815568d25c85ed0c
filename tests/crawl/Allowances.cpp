// What the crawl allows: widgets that take taps and rightly show nothing when tapped once, by-name
// calls that are sent to whoever may answer, and windows that close by steps rather than by a
// button of their own, each with its reason.
#include "tests/crawl/Crawler.h"

#include <algorithm>

#include "cage/DressUpHamster.h"
#include "cage/DressUpItem.h"
#include "cage/DressUpWindow.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "map/StageItem.h"

namespace crawl {
namespace {

// All entries of the dress list share one path, so the path alone would also excuse the owned
// dresses. This check excuses an entry only while its dress is not owned; a button without the
// component is not excused.
bool CrawlDressNotOwned(const engine::GameObject& button) {
  const auto* item = button.GetComponent<DressUpItem>();
  return item != nullptr && !item->haveFlag;
}

// Compares the entry's hamster with the one the dress window shows: with hamster 3 being dressed,
// the entry of 3 may stay quiet and the entry of 5 may not.
bool CrawlHamsterDressedAlready(const engine::GameObject& button) {
  const auto* entry = button.GetComponent<DressUpHamster>();
  // An entry may have no window and a window no hamster yet; either way the answer is false and
  // the button is not excused.
  const DressUpWindow* window = entry != nullptr ? entry->dressUpWindow.get() : nullptr;
  return window != nullptr && window->hamsterAnimation && window->hamsterAnimation->catNo == entry->catNo;
}

// Shared by the five booster slots of the ready window, which are quiet for the same reason.
constexpr const char* kLockedBooster =
    "a booster locked at the player's stage: its slot shows its lock and takes no choice";

// Asks the slot itself, so the same path is excused at a stage where the booster is locked and
// must answer a tap once it is open.
bool CrawlBoosterLocked(const engine::GameObject& button) {
  const auto* slot = button.GetComponent<StageItem>();
  return slot != nullptr && slot->Locked();
}

}  // namespace

// Each entry gives a button's path and the reason its tap shows nothing; some add a check for
// paths that are quiet only in a certain state. An entry without a check rests on how the crawl
// finds the window, such as which tab it opens on, so a change of that opening state makes the
// entry wrong.
const std::vector<QuietButton>& QuietButtons() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The other lists below work the same way.
  static const std::vector<QuietButton> quiet = {
      {"ChangeWindow/Execute", "the transfer runs once both codes are typed; with an empty field it does nothing"},
      {"Language/Japanese", "the language already chosen: choosing it again changes nothing"},
      {"ButtonLanguage/Japanese", "the language already chosen: choosing it again changes nothing"},
      {"TabPanel/Bed", "the tab already shown: the furniture shop opens on its beds"},
      {"TabPanel/Toy", "the tab already shown: in the dress-up view the furniture shop opens on its toys"},
      {"DressWindow/ItemScrollView/DressUpItemBase(Clone)",
       "a dress not owned shows its unknown picture and takes nothing from a tap", CrawlDressNotOwned},
      {"DressWindow/DressUpHamsterBase(Clone)", "the hamster being dressed already: choosing it again changes nothing",
       CrawlHamsterDressedAlready},
      {"GiftWindow/Panel/GiftTab", "the tab already shown: the present box opens on its gifts"},
      {"RankingWindow/Panel/TabOffset/StarTab", "the tab already shown: the leaderboards open on the star board"},
      {"UI Root/StarRankingButton", "the board already shown: the leaderboards open on the star board"},
      {"UI Root/Bottom/ClearButton", "the stage editor opens empty: there is nothing to clear yet"},
      {"StrokeControls/StrokeButton", "the stroke board opens on strokes: choosing strokes again changes nothing"},
      {"DressWindow/Tab0", "the tab already shown: the dress window opens on its first tab"},
      {"DressWindow/Tab1",
       "the player owns no dress of the tab's kind, nor of the first tab's: the list shows the same and the tab shows "
       "by its tint only"},
      {"HelpManager/Paper/Tab0", "the help opens on its first page: choosing that page again changes nothing"},
      {"ReadyWindow/Panel/rainbow", kLockedBooster, CrawlBoosterLocked},
      {"ReadyWindow/Panel/bomb", kLockedBooster, CrawlBoosterLocked},
      {"ReadyWindow/Panel/cross", kLockedBooster, CrawlBoosterLocked},
      {"ReadyWindow/Panel/moveplus", kLockedBooster, CrawlBoosterLocked},
      {"ReadyWindow/Panel/slow", kLockedBooster, CrawlBoosterLocked},
      {"Setting/Panel/StartScene/Cage",
       "the title already leads to the cage once a stage is played: choosing the cage again changes nothing"},
      {"CatSelectWindowPopup/SortButton",
       "the sort moves the hamster icons to their new places, and the crawl does not compare places"},
      {"RaceRankingManagerWindow/Panel/HowToTab",
       "the race entry's ranking half holds no event: its how-to page has no text, and the tab only tints the tabs, "
       "which the crawl does not compare"},
      {"GuildManager/Panel/GuildList/SearchButton",
       "the guild has no server: a search with an empty name does nothing, and one with a name only marks the search "
       "as asked"},
      {"GuildManager/Panel/MyGuildList/DeleteButton",
       "the guild has no server: leaving one only marks the request as asked, and the page stays as it was built"},
      {"GuildNameInputWindowPopup/OkButton", "a guild's name is taken once one is typed; with an empty field it waits"},
      {"RaceRankingManagerWindow/Panel/RankTab",
       "the race entry's ranking half holds no event: its ranking tab only closes a loading message none opened"},
  };
  return quiet;
}

// Each entry names a crawl area, the object that covers the buttons there and the reason. The area
// has to match the name given to the crawler, as "GameOver" and "StageClear" do in the stage
// crawls.
const std::vector<HiddenButton>& HiddenButtons() {
  static const std::vector<HiddenButton> hidden = {
      {"GameOver", "UI Root/ResultWindow/PopupBlocker",
       "the result of a game over covers the stage it ended; the stage's own buttons are crawled in play"},
      {"StageClear", "UI Root/ResultWindow/PopupBlocker",
       "the result of a clear covers the stage it ended; the stage's own buttons are crawled in play"},
      {"Playground/Online", "UI Root/RaceTutorial/Filter",
       "a first race shows its help over the race until its last page, and only the help takes taps meanwhile; the "
       "crawl meets the race on its first run only"},
  };
  return hidden;
}

// A broadcast reaches trees that have no handler for it, so a call listed here may go unanswered
// without being a mistake.
const std::vector<OpenCall>& OpenCalls() {
  static const std::vector<OpenCall> open = {
      {"OnLocalize",
       "a change of language is broadcast to every UI root; only the trees with localized labels answer it"},
  };
  return open;
}

// The paths are prefixes, which MovesByItself compares with the start of an object's path.
const std::vector<ItsOwnMotion>& OwnMotions() {
  static const std::vector<ItsOwnMotion> motions = {
      {"Cage/HamsterAnimation", "a hamster model shows the body of each motion it takes, and takes them by itself"},
  };
  return motions;
}

// True when the path begins with one of the prefixes. "Cage/HamsterAnimation/Body" matches, while
// "UI Root/Cage/HamsterAnimation" does not, because the prefix must stand at the very start.
bool MovesByItself(const std::string& path) {
  // Searching backwards from position 0 can match only there, which makes this a test for a
  // prefix. No separator is required after it, so "Cage/HamsterAnimation2" would match too, and an
  // empty prefix would match every path.
  return std::any_of(OwnMotions().begin(), OwnMotions().end(),
                     [&](const ItsOwnMotion& m) { return path.rfind(m.prefix, 0) == 0; });
}

// Closing such a window changes more than the window itself, so the scene behind it is not the one
// that stood before it opened.
const std::vector<ClosingThatMovesOn>& ClosingsThatMoveOn() {
  static const std::vector<ClosingThatMovesOn> closings = {
      {"UI Root/CatSelectWindowPopup",
       "closing the hamster list moves the care tutorial on: while its finger points at the bowl the furniture shop "
       "button takes no taps"},
  };
  return closings;
}

// Each entry gives what shows that the window is open, the taps that close it and the reason. The
// taps are in order: a roulette must be spun by its start button before the prize window with the
// OK button exists to be tapped.
const std::vector<ClosingSteps>& WindowsClosedBySteps() {
  // The object that shows the window and the one to tap may differ: the category list is known by
  // its items but closes by a tap on their parent. For a help page both are the previous button.
  static const std::vector<ClosingSteps> closing = {
      {"UI Root/RouletteManager/Roulette/",
       {"UI Root/RouletteManager/Roulette/StartButton", "UI Root/RouletteManager/GetItemWindow/Panel/OkButton"},
       "the bonus roulette's board has no close button: it is spun, and its prize window's OK closes both"},
      {"UI Root/CatHelpManager/Paper/PrevButton",
       {"UI Root/CatHelpManager/Paper/PrevButton"},
       "a help page's next button turns the page, which its previous button turns back"},
      {"UI Root/DressHelpManager/Paper/PrevButton",
       {"UI Root/DressHelpManager/Paper/PrevButton"},
       "a help page's next button turns the page, which its previous button turns back"},
      {"UI Root/Setting/Panel/ContactForm/Panel/Category/Items",
       {"UI Root/Setting/Panel/ContactForm/Panel/Category"},
       "the contact form's category list closes by a tap on the list itself, as it opens"},
      {"MapJumpRoot/JumpFilter",
       {"MapJumpRoot/JumpFilter"},
       "the map's page-jump panel stands on the filter over the map, which a tap beside the panel closes, as "
       "its toggle does"},
      {"UI Root/CollectionRoulette/Roulette/",
       {"UI Root/CollectionRoulette/Roulette/StartButton", "UI Root/CollectionRoulette/GetItemWindow/Panel/OkButton"},
       "the collection roulette's board has no close button: it is spun, and its prize window's OK closes both"},
  };
  return closing;
}

}  // namespace crawl
