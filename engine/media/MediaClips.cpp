/*
 * Holds the shared table of clip lengths that simulated playback reads, filled by Register and
 * emptied by Clear or a world reset.
 */
#include "engine/media/MediaClips.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct ClipRegistry {
  std::map<std::string, float> lengths;
  std::set<std::string> reported;
};

ClipRegistry& clipRegistry() {
  static ClipRegistry r;
  // The hook is added once, at first use; Clear replaces only the contents, so it serves later
  // resets too.
  static const bool registered = [] {
    World::AddStaticReset([] { MediaClips::Clear(); });
    return true;
  }();
  (void)registered;
  return r;
}

}  // namespace

void MediaClips::Register(const std::string& name, float lengthSeconds) {
  // A negative length is stored as 0.
  clipRegistry().lengths[name] = std::max(0.0f, lengthSeconds);
  clipRegistry().reported.erase(name);
}

bool MediaClips::Has(const std::string& name) { return clipRegistry().lengths.count(name) != 0; }

std::optional<float> MediaClips::Length(const std::string& name, const std::string& user) {
  ClipRegistry& r = clipRegistry();
  auto it = r.lengths.find(name);
  if (it != r.lengths.end()) return it->second;
  // Warns once per missing name, not per user: a second source asking for the same clip gets no
  // warning.
  if (r.reported.insert(name).second) Log::Warning(user + ": no clip named \"" + name + "\"");
  return std::nullopt;
}

void MediaClips::Clear() { clipRegistry() = ClipRegistry{}; }

}  // namespace engine
