#pragma once
// What a player or the outside world can see of the running game at one moment: the scene, the
// objects that show, the texts of labels and the pictures of sprites, the requests the server
// was sent and the calls the phone's stand-ins took. Two snapshots compare into the effect that
// lay between them.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace crawl {

// A widget that takes taps: a collider in play and a component that does something on a tap. A
// button with nothing to call is a window's back or a blocker: it only keeps taps from what lies
// behind it.
bool TakesTaps(const engine::GameObject& go);

struct Snapshot {
  std::string scene;
  int sceneHandle = 0;                       // a scene loaded again (the map of another world) has a new one
  std::map<std::string, int> shown;          // path of each active widget, panel or collider → how many share it
  std::multiset<std::string> tappable;       // paths of the widgets that take taps
  std::map<std::string, std::string> looks;  // "label:path" / "sprite:path" → text or picture
  size_t requests = 0;                       // requests the server was sent since it started
  size_t deviceCalls = 0;                    // calls to the Java side and links opened
  bool quitting = false;                     // the app has been asked to quit

  static Snapshot Take(size_t serverRequests);
};

// What changed from one snapshot to the next, leaving out the keys that change by themselves.
struct Effect {
  bool sceneChanged = false;
  std::vector<std::string> appeared;     // objects that began to show (topmost of each new tree)
  std::vector<std::string> disappeared;  // objects that stopped showing (topmost of each tree)
  std::vector<std::string> looksChanged;
  size_t requestCount = 0;            // requests sent between the two
  std::vector<std::string> requests;  // their paths, where the caller read them from the server
  size_t deviceCalls = 0;
  bool quit = false;  // the app began to quit

  bool empty() const {
    return !sceneChanged && !quit && appeared.empty() && disappeared.empty() && looksChanged.empty() &&
           requestCount == 0 && deviceCalls == 0;
  }
  std::string Describe() const;
};

// The keys that changed between two snapshots taken with nothing done in between.
struct Drift {
  std::set<std::string> shown;
  std::set<std::string> looks;
  static Drift Between(const Snapshot& a, const Snapshot& b);
  void Add(const Drift& other);
};

Effect Compare(const Snapshot& before, const Snapshot& after, const Drift& drift);

}  // namespace crawl
