/*
 * Keeps builders, loaded scenes and pending loads in one shared registry. Asking for a load only
 * queues it; the end-of-frame step advances the front entry and, once activation is allowed,
 * clears the old scenes if needed and runs the builder. Unloading skips the queue and takes effect
 * at once.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct SceneRegistry {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<Scene> loaded{Scene{1, ""}};  // the untitled scene objects join before any load
  // Handle 0 means no scene, so numbering starts at 1, which the untitled scene holds.
  int activeHandle = 1;
  int nextHandle = 2;
  int loadFrames = 2;
  std::deque<std::shared_ptr<AsyncOperation>> queue;
};

SceneRegistry& reg() {
  static SceneRegistry r;
  return r;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { reg().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return reg().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  // Starting at the holding point skips the counted frames, but earlier loads in the queue still
  // go first.
  if (op) op->progress_ = 0.9f;  // a plain load does not wait for frames
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  op->mode_ = mode;
  reg().queue.push_back(op);
  return op;
}

void SceneManager::UnloadScene(const std::string& name) {
  SceneRegistry& r = reg();
  auto it = std::find_if(r.loaded.begin(), r.loaded.end(), [&](const Scene& s) { return s.name == name; });
  if (it == r.loaded.end()) return;
  const int handle = it->handle;
  r.loaded.erase(it);
  World::Current().DestroySceneObjects(handle);
  // The longest-loaded remaining scene becomes active, or none (0).
  if (r.activeHandle == handle) r.activeHandle = r.loaded.empty() ? 0 : r.loaded.front().handle;
}

Scene SceneManager::GetActiveScene() {
  for (const Scene& s : reg().loaded) {
    if (s.handle == reg().activeHandle) return s;
  }
  return {};
}

bool SceneManager::SetActiveScene(const std::string& name) {
  Scene s = GetSceneByName(name);
  if (!s.IsValid()) return false;
  reg().activeHandle = s.handle;
  return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const Scene& s : reg().loaded) {
    if (s.name == name) return s;
  }
  return {};
}

std::vector<Scene> SceneManager::LoadedScenes() { return reg().loaded; }

// At least 1, since ProcessEndOfFrame divides by it.
void SceneManager::SetLoadFrames(int frames) { reg().loadFrames = std::max(1, frames); }

void SceneManager::ProcessEndOfFrame() {
  SceneRegistry& r = reg();
  // Loads run one after another; one waiting for activation holds the ones behind it.
  while (!r.queue.empty()) {
    auto op = r.queue.front();
    if (op->progress_ < 0.9f) {
      // With 2 load frames, progress goes 0, 0.45, 0.9 over two calls, and the third call
      // activates.
      op->progress_ = std::min(0.9f, op->progress_ + 0.9f / static_cast<float>(r.loadFrames));
      return;
    }
    if (!op->allow_) return;
    // Removed before the builder runs, so a plain load requested by the builder queues behind the
    // others and can still run in this same loop.
    r.queue.pop_front();
    Activate(op->scene_, op->mode_);
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
  SceneRegistry& r = reg();
  World& world = World::Current();
  if (mode == LoadSceneMode::Single) {
    // Works from a copy with the list already cleared, so a scene lookup made during the
    // destruction finds none of the old scenes.
    auto old = r.loaded;
    r.loaded.clear();
    for (const Scene& s : old) world.DestroySceneObjects(s.handle);
  }
  Scene scene{r.nextHandle++, name};
  r.loaded.push_back(scene);
  // An additive load leaves the active scene alone unless there is none.
  if (mode == LoadSceneMode::Single || r.activeHandle == 0) r.activeHandle = scene.handle;
  // A copy, so registering the same name again during the build cannot replace the function being
  // run.
  auto builder = r.builders[name];
  const int token = world.BeginSceneBuild(scene.handle);
  try {
    builder();
  } catch (const std::exception& e) {
    // The scene stays in the loaded list with whatever was built before the throw, and the build
    // is still closed below.
    Log::Exception("building scene " + name + " threw: " + e.what());
  }
  world.EndSceneBuild(token);
}

// Registered builders go too, and handles restart, so a Scene saved earlier may carry the number
// of a new one.
void SceneManager::Reset() {
  SceneRegistry fresh;
  reg() = std::move(fresh);
}

}  // namespace engine
