#pragma once
// What the crawl found wrong, and the faults already known to be in the game while they are being
// mended. A crawl passes when what it found is exactly what the known table lists for its area:
// a new fault fails it, and so does a known fault that no longer shows (its line in
// ExpectedFindings.cpp goes once the mend has landed).

#include <string>
#include <vector>

namespace crawl {

// The six things the crawl checks.
enum class Check {
  Reach = 1,    // a tappable widget lies on the screen and a tap at its centre reaches it
  Effect = 2,   // a tap shows an effect, and runs each handler once
  Closes = 3,   // a window closes by its button (and by the back key where it must)
  LogLine = 4,  // no warning or error line the crawl did not expect
  Field = 5,    // every field the scene must set is set
  ByName = 6,   // every by-name call reaches a method of an active target
};

const char* CheckName(Check check);

struct Finding {
  Check check;
  std::string scene;
  std::string subject;  // the widget, window, field or call it is about
  std::string text;     // what is wrong, as the crawl saw it
  std::string Line() const;
};

// A known fault: the crawl of `area` finds it on `subject` (a trailing "*" matches any rest). An
// area crawled in shards ("Map/Settings") is named whole where every shard finds the fault (what
// its start shows), else by its shard.
struct KnownFinding {
  const char* area;
  Check check;
  const char* subject;
  const char* item;  // the fault on the list of known faults it belongs to
};

const std::vector<KnownFinding>& KnownFindings();

// The known fault is looked for in the crawl of `area`: its own, or a shard of it.
bool CoversArea(const KnownFinding& known, const std::string& area);
bool Matches(const KnownFinding& known, const std::string& area, const Finding& finding);

// The findings a known entry does not cover, and the known entries of the area nothing matched.
struct Verdict {
  std::vector<Finding> unexpected;
  std::vector<KnownFinding> stale;
  std::vector<Finding> known;
};
Verdict Judge(const std::string& area, const std::vector<Finding>& findings);

}  // namespace crawl
