#pragma once
// A crawl of one area of the game by touch: from a fresh data folder it reaches the area's scene,
// then taps every widget that takes taps, one at a time, and every widget of each window a tap
// opens, down to a few windows deep. For each it checks that the widget lies on the screen and a
// tap at its centre reaches it, that the tap shows an effect (once), that a window it opens closes
// by its button (and by the back key where that closes it) and leaves the scene as it was, that
// no unexpected warning or error is logged, that the scene's fields are set, that every by-name
// call a scene holds names a method its target answers (NamedCalls.h), and that no by-name call
// made is dropped. After a tap that changes more than a window, the run is started again and the
// route to the window replayed, so what one tap did never hides what the next one does.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "tests/crawl/Findings.h"
#include "tests/crawl/Snapshot.h"
#include "tests/support/GameRun.h"

namespace crawl {

// A window the crawl opened and looked into: the one place visits are told (pictures of each
// window hook in here).
struct VisitedWindow {
  std::string area;
  std::string scene;
  std::string window;              // the path of the window's topmost object
  std::vector<std::string> route;  // the taps that opened it, from the area's start
};

// A window that no button closes by itself: it closes after the taps of `steps` (full paths),
// each tapped once it takes taps, for the window whose path begins with `under`.
struct ClosingSteps {
  const char* under;
  std::vector<const char*> steps;
  const char* reason;
};
const std::vector<ClosingSteps>& WindowsClosedBySteps();

class Crawler {
 public:
  // Brings the run to the area's start: `fresh` the first time (a new data folder), else after a
  // restart of the app with the data the crawl left. False when it did not get there.
  using Reach = std::function<bool(testsupport::GameRun& game, bool fresh)>;

  Crawler(std::string area, Reach reach);
  ~Crawler();

  // The run the crawl starts from a fresh data folder (a scripted player may bring it on).
  testsupport::GameRun::Options options;
  // Windows are looked into this many taps deep from the area's start.
  int depth = 2;
  // A tap that loads another scene is checked; the crawl goes on in that scene only when it is
  // one of these (once), and else stays in its area.
  std::set<std::string> follow;
  // The first taps from the area's start that this crawl makes (all when empty): a long area is
  // crawled in shards, each taking its own share of the first taps and what they open.
  std::function<bool(const std::string& path)> firstTaps;
  // The trees the crawl looks into from the area's start (their topmost paths; the whole scene
  // when empty): an area that is a part of a scene another crawl covers whole.
  std::vector<std::string> within;
  // Told of each window the crawl opens.
  std::function<void(const VisitedWindow&)> onWindowVisited;

  // Crawls the area; false when it could not be reached at all.
  bool Run();

  const std::vector<Finding>& findings() const { return findings_; }
  // Every finding against the known table: prints the visit's counts and fails the test on a
  // new finding or a known one that did not show.
  void ExpectKnownFindingsOnly() const;

  int scenesVisited() const { return static_cast<int>(scenes_.size()); }
  int windowsVisited() const { return windows_; }
  int buttonsTapped() const { return taps_; }

 private:
  struct Tappable {
    std::string path;
    engine::Vector2 at;
    bool inView = true;  // false: out of its list's view, where a drag of the list brings it
  };

  bool Reached(bool fresh);
  // Back to the state the route leads to, from a restart; false when a tap of the route failed.
  bool Rebuild(const std::vector<std::string>& route);
  void CrawlState(const std::vector<std::string>& route, const std::vector<std::string>& scope, int level);
  // The widgets within the scope (tops of windows; the whole scene when empty) that take taps;
  // those that cannot be reached are findings.
  std::vector<Tappable> Survey(const std::vector<std::string>& scope);
  // Of the widgets out of their list's view, those the crawl scrolls to: of each path the one
  // farthest away, which shows that the list reaches its end (the others are its like).
  static std::set<const Tappable*> ScrolledTo(const std::vector<Tappable>& surveyed);
  // Drags the object's list, as a finger would, until the object shows in the list's view; false
  // when no drag brought it there.
  bool BringIntoView(const engine::GameObject& go);
  // The widget ready to tap once what covers it (a message that closes by itself, a closing
  // window) has gone, waiting a while, then once more after the state is built again from a
  // restart; a widget that stays covered is a finding.
  std::optional<Tappable> WhenUncovered(const std::string& path, int nth, const std::vector<std::string>& route);
  // A tap and what it showed, with the checks that look at one tap.
  Effect TapAndSee(const Tappable& button, const Drift& drift);
  // Taps the window's close button; true when the scene then is as `before`. Only when judged
  // is a window that does not close so a finding.
  bool Close(const std::vector<std::string>& window, const Snapshot& before, const std::string& openedBy, bool judge);
  // Taps the steps that close the window; false when one of them never came to take taps.
  bool CloseBySteps(const ClosingSteps& closing);
  // Lets the state come to rest and learns what changes on its own meanwhile.
  void Settle();
  void Settled(int frames);
  void TakeDroppedCalls(const std::string& during);
  void TakeLogLines(const std::string& during);
  void VisitScene();
  // Every widget that stood behind a full-screen blocker each time the crawl looked and was never
  // tapped is a finding, unless the blocker is one this area allows.
  void ReportHidden();
  // Every field the table of scene-set fields lists for the scene's components is set.
  void CheckSceneFields();
  // Opens the window again by `opener` and presses the back key, which must close it.
  void CheckBackKey(const std::vector<std::string>& window, const Snapshot& before, const Tappable& opener);
  // A finding in `scene`, the active one when empty.
  void Add(Check check, std::string subject, std::string text, std::string scene = {});
  Snapshot Now() const;
  // The same scene with the same widgets to tap.
  bool SameShown(const Snapshot& a, const Snapshot& b) const;

  std::string area_;
  Reach reach_;
  std::unique_ptr<testsupport::GameRun> game_;
  std::vector<Finding> findings_;
  Drift drift_;  // what changes by itself, learnt over the whole crawl
  std::set<std::string> scenes_;
  std::set<std::string> followed_;
  std::set<std::string> tapped_;               // scene + path of each widget already tapped
  std::set<std::string> reported_;             // findings already told, so a repeated check adds none
  std::set<std::string> reached_;              // scene + path of each widget tapped
  std::map<std::string, std::string> hidden_;  // scene + path of a widget behind a blocker → the blocker
  size_t logSeen_ = 0;
  int windows_ = 0;
  int taps_ = 0;
  int backKeys_ = 0;
  int effects_ = 0;     // taps that showed an effect
  int components_ = 0;  // components whose scene-set fields were checked
  int namedCalls_ = 0;  // by-name calls the visited scenes held when first seen
};

// Allowed to show nothing when tapped: the widget's path ends with `suffix` (and, where `when` is
// given, it holds of the widget before the tap).
struct QuietButton {
  const char* suffix;
  const char* reason;
  bool (*when)(const engine::GameObject& button) = nullptr;
};
const std::vector<QuietButton>& QuietButtons();

// Widgets that a full-screen blocker of the area (a path beginning with `blocker`) hides from the
// whole crawl of `area`, and where they are crawled instead.
struct HiddenButton {
  const char* area;
  const char* blocker;
  const char* reason;
};
const std::vector<HiddenButton>& HiddenButtons();

// By-name calls sent to whoever may answer: a tree where nobody answers `method` is no fault.
struct OpenCall {
  const char* method;
  const char* reason;
};
const std::vector<OpenCall>& OpenCalls();

// Objects that show and hide by themselves, now and then (paths beginning with one of these).
struct ItsOwnMotion {
  const char* prefix;
  const char* reason;
};
const std::vector<ItsOwnMotion>& OwnMotions();
bool MovesByItself(const std::string& path);

// Windows whose closing rightly changes the scene they leave (the window's path is `window`).
struct ClosingThatMovesOn {
  const char* window;
  const char* reason;
};
const std::vector<ClosingThatMovesOn>& ClosingsThatMoveOn();

// A shard's share of the first taps: those whose paths begin with one of `prefixes`, or with
// `under` false, those that begin with none of them (the shard of the rest).
std::function<bool(const std::string&)> FirstTapsUnder(std::vector<std::string> prefixes, bool under = true);

// How well a button's name says that it closes a window: 0 best, -1 not at all.
int CloseRank(const std::string& name);

}  // namespace crawl
