/*
 * Sorts a crawl's findings into known and unexpected. Judge tries each finding on the whole known
 * table through Matches, which rules out other areas by CoversArea first; entries of the area left
 * unmatched end up stale.
 */
#include "tests/crawl/Findings.h"

#include <string_view>

namespace crawl {

const char* CheckName(Check check) {
  switch (check) {
    case Check::Reach: return "reach";
    case Check::Effect: return "effect";
    case Check::Closes: return "closes";
    case Check::LogLine: return "log";
    case Check::Field: return "field";
    case Check::ByName: return "by-name";
  }
  return "?";
}

std::string Finding::Line() const {
  return std::string("[") + CheckName(check) + "] " + scene + ": " + subject + ": " + text;
}

bool CoversArea(const KnownFinding& known, const std::string& area) {
  const std::string_view whole = known.area;
  // The '/' test stops a bare name prefix from counting: "Map" covers "Map/Settings" but not
  // "Mapping", and "Map/Settings" does not cover "Map".
  return area == whole ||
         (area.size() > whole.size() && area.compare(0, whole.size(), whole) == 0 && area[whole.size()] == '/');
}

bool Matches(const KnownFinding& known, const std::string& area, const Finding& finding) {
  if (!CoversArea(known, area) || finding.check != known.check) return false;
  const std::string_view pattern = known.subject;
  if (!pattern.empty() && pattern.back() == '*') {
    // A subject shorter than the prefix just compares unequal, as substr clamps its length; "*"
    // alone matches every subject.
    return std::string_view(finding.subject).substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
  }
  return finding.subject == pattern;
}

Verdict Judge(const std::string& area, const std::vector<Finding>& findings) {
  Verdict v;
  std::vector<bool> used(KnownFindings().size(), false);
  for (const Finding& f : findings) {
    bool matched = false;
    // Runs on after a match, so overlapping entries are all marked used and none turns stale.
    for (size_t i = 0; i < KnownFindings().size(); ++i) {
      if (Matches(KnownFindings()[i], area, f)) {
        used[i] = true;
        matched = true;
      }
    }
    (matched ? v.known : v.unexpected).push_back(f);
  }
  for (size_t i = 0; i < KnownFindings().size(); ++i) {
    if (!used[i] && CoversArea(KnownFindings()[i], area)) v.stale.push_back(KnownFindings()[i]);
  }
  return v;
}

}  // namespace crawl
