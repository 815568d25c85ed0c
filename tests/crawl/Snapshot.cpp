/*
 * Records what shows in the running world at one moment and works out what changed between two
 * such records. Taking a snapshot walks the active visual objects, keys them by path and adds the
 * views' positions and the running totals of requests and device calls. Two snapshots with nothing
 * done between them give a drift, the keys that move by themselves, and drifts can be added up.
 * Comparing the snapshots around an action leaves those keys out and yields the effect, which can
 * then be put into words.
 */
#include "tests/crawl/Snapshot.h"

#include <algorithm>
#include <cmath>

#include "device/JavaBridge.h"
#include "engine/Application.h"
#include "engine/DroppedCalls.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Camera.h"
#include "shell/TouchMove.h"
#include "shell/TouchParticle.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace crawl {
namespace {

// Keeps only the paths whose parent path is not in the list itself: the tops of the trees.
std::vector<std::string> SnapshotTreeTops(const std::vector<std::string>& paths) {
  // A set of the same paths makes each ancestor test a lookup instead of a pass over the list.
  const std::set<std::string> all(paths.begin(), paths.end());
  std::vector<std::string> tops;
  for (const std::string& path : paths) {
    bool underAnother = false;
    // Cuts the path at its slashes from the right: "A/B/C" is tested as "A/B" and then as "A". Any
    // ancestor in the list drops the path, even when the levels between are not listed.
    for (size_t cut = path.rfind('/'); cut != std::string::npos && !underAnother; cut = path.rfind('/', cut - 1)) {
      underAnother = all.count(path.substr(0, cut)) > 0;
      // With the slash at position 0, cut - 1 would wrap round to the largest value and the search
      // would start again from the end, without ever finishing.
      if (cut == 0) break;
    }
    if (!underAnother) tops.push_back(path);
  }
  return tops;
}

bool SnapshotIsVisual(const engine::GameObject& go) {
  for (const auto& c : go.components()) {
    const engine::Component* p = c.get();
    if (dynamic_cast<const ui::Widget*>(p) || dynamic_cast<const ui::Panel*>(p) ||
        dynamic_cast<const engine::Collider*>(p))
      return true;
  }
  return false;
}

// The groups of widgets that answer every touch alike, wherever it lands (the map's sparkles under
// the finger): what they show says nothing of what a tap did.
std::vector<const engine::GameObject*> SnapshotEveryTouchAnswers() {
  std::vector<const engine::GameObject*> groups;
  for (const TouchParticle* sparkles : engine::World::Current().FindObjectsOfType<TouchParticle>()) {
    if (sparkles->activeFalse) groups.push_back(sparkles->activeFalse.get());
  }
  return groups;
}

// Starts at the object itself and climbs through its parents, so a group covers its own object and
// everything below it.
bool SnapshotAnswersEveryTouch(const engine::GameObject& go, const std::vector<const engine::GameObject*>& groups) {
  for (const engine::GameObject* at = &go; at; at = at->parent()) {
    if (std::find(groups.begin(), groups.end(), at) != groups.end()) return true;
  }
  return false;
}

}  // namespace

// The collider and the component that answers may be two different components of the object; the
// flags gather over all of them before the verdict.
bool TakesTaps(const engine::GameObject& go) {
  bool collider = false, answers = false;
  for (const auto& c : go.components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (auto* col = dynamic_cast<const engine::Collider*>(c.get())) collider = collider || col->participates();
    if (auto* button = dynamic_cast<const ui::Button*>(c.get())) {
      // A button is judged by its click list alone. Other components count when they know an
      // "OnClick" message.
      answers = answers || !button->onClick.empty();
    } else {
      answers = answers || c->Messages().Find("OnClick") != nullptr;
    }
  }
  return collider && answers;
}

Snapshot Snapshot::Take(size_t serverRequests) {
  Snapshot s;
  s.scene = engine::SceneManager::GetActiveScene().name;
  s.sceneHandle = engine::SceneManager::GetActiveScene().handle;
  // Gathered once before the walk, because each object visited is checked against the same groups.
  const std::vector<const engine::GameObject*> everyTouch = SnapshotEveryTouchAnswers();
  engine::World::Current().ForEachObject([&](const engine::GameObject& go) {
    if (!go.activeInHierarchy() || !SnapshotIsVisual(go) || SnapshotAnswersEveryTouch(go, everyTouch)) return;
    const std::string path = engine::DroppedCalls::PathOf(go);
    // Siblings of the same name share one path, so the count is what shows that a second one came
    // or went.
    ++s.shown[path];
    if (TakesTaps(go)) s.tappable.insert(path);
    for (const auto& c : go.components()) {
      if (!c->IsAlive() || !c->enabled()) continue;
      // The prefix keeps a label and a sprite on the same object apart. Where several objects
      // share a path, the one visited last sets the look.
      if (auto* label = dynamic_cast<const ui::Label*>(c.get())) s.looks["label:" + path] = label->text();
      if (auto* sprite = dynamic_cast<const ui::Sprite*>(c.get())) s.looks["sprite:" + path] = sprite->spriteName();
    }
  });
  // Where a dragged view (the map) looks: a page jump or a glide moves it, and what the view shows
  // moves with it. Counted in steps of a quarter of its height, so that a view coming to rest does not
  // count as a change.
  for (const TouchMove* drag : engine::World::Current().FindObjectsOfType<TouchMove>()) {
    if (!drag->isActiveAndEnabled() || !drag->camera) continue;
    const engine::Vector3 at = drag->camera->transform().localPosition();
    // With steps of 200, x = 290 gives 1.45 and is stored as 1, while x = 310 gives 1.55 and is
    // stored as 2.
    s.looks["view:" + engine::DroppedCalls::PathOf(*drag->gameObject())] =
        std::to_string(static_cast<int>(std::lround(at.x / 200))) + "," +
        std::to_string(static_cast<int>(std::lround(at.y / 200)));
  }
  s.requests = serverRequests;
  // A running total, like the requests: only the difference between two snapshots says anything
  // about an action.
  s.deviceCalls = device::JavaBridge::calls().size() + engine::Application::openedUrls().size();
  s.quitting = engine::World::Current().quitting();
  return s;
}

std::string Effect::Describe() const {
  std::string out;
  // Names at most three items and counts the rest: five paths read "shows a, b, c and 2 more". An
  // empty list adds nothing, not even a separator.
  const auto add = [&out](const std::string& what, const std::vector<std::string>& items) {
    if (items.empty()) return;
    out += (out.empty() ? "" : "; ") + what + " ";
    for (size_t i = 0; i < items.size() && i < 3; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > 3) out += " and " + std::to_string(items.size() - 3) + " more";
  };
  if (sceneChanged) out = "the scene changed";
  if (quit) out = "the app quits";
  add("shows", appeared);
  add("hides", disappeared);
  add("changes", looksChanged);
  add("sends", requests);
  // The bare number is used only when the caller has not filled in the request paths; Compare sets
  // the count and leaves the paths empty.
  if (requests.empty() && requestCount > 0)
    out += (out.empty() ? "" : "; ") + std::to_string(requestCount) + " request(s)";
  if (deviceCalls > 0)
    out += (out.empty() ? "" : "; ") + std::to_string(deviceCalls) + " call(s) to the phone (links, the Java side)";
  return out.empty() ? "nothing" : out;
}

// A key drifts when its value differs or when only one side has it. The first loop of each pair
// finds the changed and the vanished keys, the second the new ones.
Drift Drift::Between(const Snapshot& a, const Snapshot& b) {
  Drift d;
  for (const auto& [path, n] : a.shown) {
    auto it = b.shown.find(path);
    if (it == b.shown.end() || it->second != n) d.shown.insert(path);
  }
  for (const auto& [path, n] : b.shown) {
    if (!a.shown.count(path)) d.shown.insert(path);
  }
  for (const auto& [key, look] : a.looks) {
    auto it = b.looks.find(key);
    if (it == b.looks.end() || it->second != look) d.looks.insert(key);
  }
  for (const auto& [key, look] : b.looks) {
    if (!a.looks.count(key)) d.looks.insert(key);
  }
  return d;
}

void Drift::Add(const Drift& other) {
  shown.insert(other.shown.begin(), other.shown.end());
  looks.insert(other.looks.begin(), other.looks.end());
}

// The counts decide the direction: a path going from 1 to 2 has appeared, one going from 2 to 1
// has disappeared.
Effect Compare(const Snapshot& before, const Snapshot& after, const Drift& drift) {
  Effect e;
  e.sceneChanged = before.scene != after.scene || before.sceneHandle != after.sceneHandle;
  e.quit = !before.quitting && after.quitting;
  std::vector<std::string> appeared, disappeared;
  for (const auto& [path, n] : after.shown) {
    if (drift.shown.count(path)) continue;
    auto it = before.shown.find(path);
    if (it == before.shown.end() || it->second < n) appeared.push_back(path);
  }
  for (const auto& [path, n] : before.shown) {
    if (drift.shown.count(path)) continue;
    auto it = after.shown.find(path);
    if (it == after.shown.end() || it->second < n) disappeared.push_back(path);
  }
  // The tops are taken after the drifting paths are out, so a new child under a drifting parent is
  // still reported in its own right.
  e.appeared = SnapshotTreeTops(appeared);
  e.disappeared = SnapshotTreeTops(disappeared);
  for (const auto& [key, look] : after.looks) {
    if (drift.looks.count(key)) continue;
    auto it = before.looks.find(key);
    // A look that is new or gone is not a change; only a key present on both sides with different
    // values counts here.
    if (it != before.looks.end() && it->second != look) e.looksChanged.push_back(key);
  }
  // The totals are unsigned, so a smaller later value is turned into 0 instead of wrapping to a
  // huge number.
  e.requestCount = after.requests > before.requests ? after.requests - before.requests : 0;
  e.deviceCalls = after.deviceCalls > before.deviceCalls ? after.deviceCalls - before.deviceCalls : 0;
  return e;
}

}  // namespace crawl
