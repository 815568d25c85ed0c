#pragma once
// The running game: every scene object, the frame loop and its phases, routines, delayed calls
// and deferred destruction. There is one current world; tests replace it with a fresh one.
//
// One frame, in order:
//   input → fixed steps → Start of new components, then Update → web transfers polled → hooks
//   after Update → delayed calls → routines → LateUpdate → end-of-frame routines → deferred
//   destruction → scene activation and scene-load progress.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

struct RoutineState {
  Routine::Handle handle;
  Ref<Component> host;
  bool running = false;
  bool finished = false;
  int startedFrame = 0;
};

// FixedStep hooks run after the FixedUpdate notices of each fixed step (trigger contacts).
enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, FixedStep };

class World {
 public:
  static World& Current();
  // Destroys every object, clears routines, calls, hooks and time, and runs every registered
  // static reset, so the next test starts clean.
  static void Reset();
  // Game classes whose statics outlive scenes register a reset here (for tests), usually through
  // ENGINE_STATIC_RESET below.
  static void AddStaticReset(std::function<void()> reset);

  // Advances one frame of `dt` seconds (unscaled).
  void Step(float dt);
  void StepFrames(int frames, float dt);
  // Steps until the condition holds or `maxFrames` pass; returns whether it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames, float dt);

  // App background and return, and quitting.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool quitting() const { return quitDone_; }

  // Code that runs at a fixed place in every frame (web transfers, UI events, tweens' manager).
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // Every live object in creation order. The searches by kind below keep, for each kind searched
  // for, the list of its components in the same order, taken at the first search and kept up to
  // date as components are attached and freed, so a search that runs every frame walks only the
  // components of its kind.
  template <class F>
  void ForEachObject(F&& f) const {
    for (const auto& go : objects_)
      if (go && go->IsAlive()) f(*go);
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Calls `visit(T&)` for each of them, in the same order, without gathering them.
  template <class T, class F>
  void ForEachObjectOfType(F&& visit, bool includeInactive = false) const;

  // Scene building: while a builder runs, new objects join the scene being built and wake only
  // when the whole scene activates.
  int BeginSceneBuild(int sceneHandle);
  void EndSceneBuild(int token);
  bool building() const { return !buildStack_.empty(); }
  int creationSceneHandle() const;
  void DestroySceneObjects(int sceneHandle);
  void MoveToScene(GameObject& root, int sceneHandle);
  int frameCount() const { return frameCount_; }
  bool inEndOfFramePass() const { return inEndOfFrame_; }

  // --- used by the objects themselves ---
  GameObject* NewObject(std::string name, GameObject* parent);
  void Attached(Component& c);
  void ObjectBecameActive(GameObject& go);
  void ObjectBecameInactive(GameObject& go);
  void ComponentEnabledChanged(Component& c);
  void ScheduleDestroy(Object* target, float delay);
  void DestroyNow(Object* target);
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(const Component& host);
  std::shared_ptr<RoutineState> currentRoutine() const { return currentRoutine_; }
  RoutineHandle StartChildRoutine(Routine child);
  void AddInvoke(Component& host, const std::string& method, float delay, float rate);
  void CancelInvoke(const Component& host, const std::string* method);
  bool IsInvoking(const Component& host, const std::string* method) const;

  ~World();

 private:
  World();
  struct DelayedCall {
    Ref<Component> host;
    std::string method;
    double due;
    float rate;  // < 0: once
    bool cancelled = false;
  };
  struct PendingDestroy {
    Object* target;
    std::weak_ptr<const bool> life;
    double due;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;  // removed while hooks were running; erased once they have finished
  };
  // The components that may have work in one per-frame phase, in creation order. Every component
  // joins all three when attached and leaves a phase once its do-nothing default has run there,
  // or when it is freed.
  enum PhaseList { kUpdateList, kLateUpdateList, kFixedUpdateList, kPhaseListCount };

  void Wake(GameObject& go);
  void Disable(GameObject& go);
  void RunStarts();
  void RunRoutines(bool endOfFrame);
  void RunDelayedCalls();
  void RunHooks(FramePhase phase);
  void RunDestroys();
  void Compact();
  void DestroyObjectTree(GameObject& go);
  void DestroyComponent(Component& c);
  bool Resume(const std::shared_ptr<RoutineState>& r);
  bool WaitOver(const RoutineWait& w, bool endOfFrame) const;
  template <class F>
  void ForEachLiveComponent(PhaseList list, unsigned char idleBit, F&& f);

  // The components of one kind (those isKind accepts), in the world's order: their objects'
  // creation order, then their own.
  struct KindIndex {
    bool (*isKind)(const Component&);
    std::vector<Component*> members;
  };
  const KindIndex& IndexOf(std::type_index kind, bool (*isKind)(const Component&)) const;
  void IndexAttached(Component& c);
  void UnindexFreed();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<Component*> pendingStart_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::shared_ptr<RoutineState> currentRoutine_;
  std::vector<DelayedCall> calls_;
  std::vector<PendingDestroy> destroys_;
  std::vector<std::unique_ptr<Hook>> hooks_;  // held by pointer: a hook may add hooks while it runs
  int hookRunDepth_ = 0;
  bool hooksRemoved_ = false;
  std::vector<Component*> phaseLists_[kPhaseListCount];
  mutable std::unordered_map<std::type_index, KindIndex> kinds_;  // node-based: an entry stays put
  std::vector<GameObject*> builtObjects_;
  std::vector<std::pair<size_t, int>> buildStack_;  // where each open build began, and the scene before it
  int nextHookId_ = 1;
  int buildSceneHandle_ = 0;
  int frameCount_ = 0;
  bool inEndOfFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool needsCompact_ = false;
  double fixedAccumulator_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObjectOfType<T>([&found](T& t) { found = found != nullptr ? found : &t; }, includeInactive);
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObjectOfType<T>([&out](T& t) { out.push_back(&t); }, includeInactive);
  return out;
}

template <class T, class F>
void World::ForEachObjectOfType(F&& visit, bool includeInactive) const {
  const KindIndex& index = IndexOf(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  for (size_t i = 0; i < index.members.size(); ++i) {
    Component* c = index.members[i];
    const GameObject* go = c->gameObject();
    if (!c->IsAlive() || !go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
    if constexpr (std::is_base_of_v<Component, T>) {
      visit(*static_cast<T*>(c));
    } else {
      visit(*dynamic_cast<T*>(c));
    }
  }
}

// Shorthands for the world's searches, as game code writes them.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine

// Registers a static reset when the program starts: `ENGINE_STATIC_RESET(&Manager::ResetStatics);`
// or `ENGINE_STATIC_RESET([] { ... });` at namespace scope of the file that owns the statics.
// Each registration gets its own name, so several files compiled as one unit (a unity build)
// never clash.
#define ENGINE_STATIC_RESET(...) ENGINE_STATIC_RESET_NUMBERED(__COUNTER__, __VA_ARGS__)
#define ENGINE_STATIC_RESET_NUMBERED(number, ...) ENGINE_STATIC_RESET_NAMED(number, __VA_ARGS__)
#define ENGINE_STATIC_RESET_NAMED(number, ...) \
  [[maybe_unused]] static const bool engineStaticReset##number = (::engine::World::AddStaticReset(__VA_ARGS__), true)
