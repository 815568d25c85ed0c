/*
 * Runs the game a frame at a time and carries objects through their lives: NewObject and Attached
 * register them, Wake sends Awake and OnEnable and queues Start, Step drives the phases, and the
 * destroy methods send the closing notices. Destruction has two stages: life ends first, and the
 * memory goes when Compact runs at the end of Step, so raw pointers in lists can still be asked
 * IsAlive until then. Notices may create, destroy or stop things in mid-pass, so entries are
 * marked or nulled and erased once the pass is over.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/Clock.h"
#include "engine/DroppedCalls.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

std::unique_ptr<World>& currentWorld() {
  static std::unique_ptr<World> world;
  return world;
}

// A function-local static, built on first use, because ENGINE_STATIC_RESET registers from other
// files during static initialization, whose order between files is not fixed.
std::vector<std::function<void()>>& staticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// Runs one notice; an exception ends at this boundary with a log line.
template <class F>
void Notice(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(std::string(what) + " of " + c.name() + " threw: " + e.what());
  } catch (...) {
    Log::Exception(std::string(what) + " of " + c.name() + " threw");
  }
}

}  // namespace

World& World::Current() {
  auto& w = currentWorld();
  // The constructor is private, so std::make_unique could not call it.
  if (!w) w.reset(new World());
  return *w;
}

void World::Reset() {
  currentWorld().reset();
  Time::Reset();
  Input::Reset();
  SceneManager::Reset();
  for (auto& reset : staticResets()) reset();
}

void World::AddStaticReset(std::function<void()> reset) { staticResets().push_back(std::move(reset)); }

World::World() = default;

World::~World() {
  // Coroutine frames first: they may hold handles into objects.
  for (auto& r : routines_) {
    // The state is shared, so its handle is cleared as well as destroyed; another holder then
    // cannot resume or destroy a dead frame.
    if (r->handle) r->handle.destroy();
    r->handle = {};
  }
  routines_.clear();
  for (auto& go : objects_) {
    if (!go) continue;
    // Ends lives directly instead of through DestroyNow, so this teardown does not send the
    // OnDisable and OnDestroy notices that path sends.
    for (auto& c : go->components_) c->EndLife();
    go->EndLife();
  }
}

// ---------------------------------------------------------------- objects and notices

GameObject* World::NewObject(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->sceneHandle_ = creationSceneHandle();
  objects_.push_back(std::move(owned));
  if (building()) {
    // Holds back Awake and OnEnable: Attached, ObjectBecameActive and ComponentEnabledChanged
    // leave a pending object alone until the outermost EndSceneBuild clears the flag.
    go->sceneWakePending_ = true;
    builtObjects_.push_back(go);
  }
  if (parent != nullptr && parent->IsAlive()) {
    go->parent_ = parent;
    parent->children_.push_back(go);
    go->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return go;
}

int World::creationSceneHandle() const {
  return buildSceneHandle_ > 0 ? buildSceneHandle_ : SceneManager::GetActiveScene().handle;
}

void World::Attached(Component& c) {
  // The index lets a destroyed component null its own slot without a search, and it serves as the
  // creation-order key when RunStarts sorts.
  c.worldIndex_ = components_.size();
  components_.push_back(&c);  // the frame's lists take it when it starts
  IndexAttached(c);
  GameObject& go = *c.owner_;
  // Outside a scene build, Awake and OnEnable run before the attaching call returns, while Start
  // waits in the queue for RunStarts.
  if (!go.sceneWakePending_ && go.activeInHierarchy_) Wake(go);
}

void World::Wake(GameObject& go) {
  // Goes by index and rereads the size because an Awake may attach another component and so
  // reallocate the vector. Attached will have woken that one already, and the flags keep this loop
  // from notifying it twice.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    if (!c->IsAlive()) continue;
    if (!c->awoken_) {
      // Set before the call, so an Awake that leads back into Wake for the same object does not
      // run again.
      c->awoken_ = true;
      Notice(*c, "Awake", [c] { c->Awake(); });
    }
    // Checked again after Awake, which may have disabled or destroyed the component or deactivated
    // its object.
    if (c->IsAlive() && c->enabled_ && go.activeInHierarchy_ && !c->enableNoticed_) {
      c->enableNoticed_ = true;
      Notice(*c, "OnEnable", [c] { c->OnEnable(); });
      // Start happens once in a component's life; enabling it again later sends OnEnable but
      // queues nothing.
      if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
      }
    }
  }
}

void World::Disable(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    // enableNoticed_ pairs the two notices: OnDisable goes only to a component that was sent
    // OnEnable and has had no OnDisable since.
    if (!c->IsAlive() || !c->enableNoticed_) continue;
    c->enableNoticed_ = false;
    Notice(*c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void World::ObjectBecameActive(GameObject& go) {
  if (!go.sceneWakePending_) Wake(go);
}

void World::ObjectBecameInactive(GameObject& go) {
  Disable(go);
  for (auto& c : go.components_) {
    // Deactivating the object ends its routines; disabling a single component, handled in
    // ComponentEnabledChanged, leaves them running.
    if (c->IsAlive()) StopRoutinesOf(*c);
  }
}

void World::ComponentEnabledChanged(Component& c) {
  GameObject& go = *c.owner_;
  // Nothing is lost by returning early, since Wake reads enabled_ when the object does wake.
  if (go.sceneWakePending_ || !go.activeInHierarchy_ || !c.awoken_) return;
  if (c.enabled_ && !c.enableNoticed_) {
    c.enableNoticed_ = true;
    Notice(c, "OnEnable", [&c] { c.OnEnable(); });
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
  } else if (!c.enabled_ && c.enableNoticed_) {
    c.enableNoticed_ = false;
    Notice(c, "OnDisable", [&c] { c.OnDisable(); });
  }
}

int World::BeginSceneBuild(int sceneHandle) {
  buildStack_.push_back({builtObjects_.size(), buildSceneHandle_});
  // A copy made inside a scene builder joins the scene being built.
  if (sceneHandle != 0) buildSceneHandle_ = sceneHandle;
  // The token is the nesting depth, 1 for an outer build and 2 for one inside it, so EndSceneBuild
  // can tell whether the innermost build is the one being closed.
  return static_cast<int>(buildStack_.size());
}

void World::EndSceneBuild(int token) {
  if (token != static_cast<int>(buildStack_.size())) {
    Log::Error("scene builds ended out of order");
    return;
  }
  // Copies the pair rather than binding a reference, because the entry is popped on the next line.
  const auto [from, previousHandle] = buildStack_.back();
  buildStack_.pop_back();
  buildSceneHandle_ = previousHandle;
  // Takes what was made since this build began. If the outer build made 3 objects and an inner one
  // 2, the inner end cuts the list at 3 and puts its 2 back, and the outer end then takes all 5
  // from 0.
  std::vector<GameObject*> made(builtObjects_.begin() + static_cast<std::ptrdiff_t>(from), builtObjects_.end());
  builtObjects_.resize(from);
  if (!buildStack_.empty()) {
    // An inner copy inside a scene build wakes with the whole scene.
    builtObjects_.insert(builtObjects_.end(), made.begin(), made.end());
    return;
  }
  // The flags are cleared for the whole batch before the first Awake, so an Awake that activates
  // or extends a later object of the batch takes effect at once.
  for (GameObject* go : made) go->sceneWakePending_ = false;
  // Wake in creation order; an object deactivated or destroyed meanwhile stays asleep.
  for (GameObject* go : made) {
    if (go->IsAlive() && go->activeInHierarchy_) Wake(*go);
  }
}

void World::DestroySceneObjects(int sceneHandle) {
  // Roots are gathered first because OnDestroy may create objects, which would reallocate objects_
  // during the walk.
  std::vector<GameObject*> roots;
  for (auto& go : objects_) {
    // Children go with their root whatever scene handle they carry, which is why MoveToScene
    // changes the root alone.
    if (go && go->IsAlive() && go->parent_ == nullptr && go->sceneHandle_ == sceneHandle) roots.push_back(go.get());
  }
  for (GameObject* root : roots) DestroyNow(root);
}

void World::MoveToScene(GameObject& root, int sceneHandle) { root.sceneHandle_ = sceneHandle; }

// ---------------------------------------------------------------- searches by kind

namespace {

// The world's order of components: objects are numbered as they are made and kept in that order,
// and an object's components in the order they were attached, each numbered as it was made.
bool ComesBefore(const Component* a, const Component* b) {
  const int32_t ownerA = a->gameObject()->GetInstanceID(), ownerB = b->gameObject()->GetInstanceID();
  // This differs from the order of components_ when a component is attached late. With object 1
  // holding component 2 and object 3 holding component 4, a component 5 added to object 1 sorts
  // between 2 and 4.
  return ownerA != ownerB ? ownerA < ownerB : a->GetInstanceID() < b->GetInstanceID();
}

}  // namespace

const World::KindIndex& World::IndexOf(std::type_index kind, bool (*isKind)(const Component&)) const {
  const auto found = kinds_.find(kind);
  if (found != kinds_.end()) return found->second;
  KindIndex& index = kinds_[kind];
  // Kept with the list so that IndexAttached can later test new components without knowing the
  // type.
  index.isKind = isKind;
  for (const auto& go : objects_) {
    if (!go || !go->IsAlive()) continue;
    for (const auto& c : go->components_) {
      // Components of inactive objects are listed too; ForEachObjectOfType filters them at search
      // time, so activation changes need no update here.
      if (c->IsAlive() && isKind(*c)) index.members.push_back(c.get());
    }
  }
  return index;
}

void World::IndexAttached(Component& c) {
  for (auto& [kind, index] : kinds_) {
    if (!index.isKind(c)) continue;
    auto& members = index.members;
    members.insert(std::upper_bound(members.begin(), members.end(), &c, ComesBefore), &c);
  }
}

void World::UnindexFreed() {
  for (auto& [kind, index] : kinds_) std::erase_if(index.members, [](const Component* c) { return !c->IsAlive(); });
}

// ---------------------------------------------------------------- destruction

void World::ScheduleDestroy(Object* target, float delay) {
  if (target == nullptr || !target->IsAlive()) return;
  target->MarkDestroying();
  // The delay runs on scaled time, so a positive one does not count down while timeScale is 0. The
  // life token guards the raw pointer: if the target dies by another route first, RunDestroys
  // skips the entry.
  destroys_.push_back({target, target->LifeToken(), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::DestroyNow(Object* target) {
  if (target == nullptr || !target->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    DestroyObjectTree(*go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    DestroyComponent(*c);
  }
}

void World::DestroyComponent(Component& c) {
  if (!c.IsAlive()) return;
  c.MarkDestroying();
  if (c.enableNoticed_) {
    c.enableNoticed_ = false;
    Notice(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  // A component that was never awoken gets no OnDestroy. Both notices go out while it still counts
  // as alive; its routines and delayed calls are dropped afterwards, which also catches those the
  // notices started.
  if (c.awoken_) Notice(c, "OnDestroy", [&c] { c.OnDestroy(); });
  StopRoutinesOf(c);
  CancelInvoke(c, nullptr);
  c.EndLife();
  // The slot is nulled, not erased, so loops over components_ keep their place and the other
  // worldIndex_ values stay right until Compact renumbers them.
  if (c.worldIndex_ < components_.size() && components_[c.worldIndex_] == &c) components_[c.worldIndex_] = nullptr;
  needsCompact_ = true;
}

void World::DestroyObjectTree(GameObject& root) {
  // Being marked as destroying is no reason to stop, since ScheduleDestroy sets that mark before
  // RunDestroys brings the object here; only a dead root returns.
  if (!root.IsAlive() || root.IsDestroying()) {
    if (!root.IsAlive()) return;
  }
  root.MarkDestroying();
  // The tree is captured before any notice runs, because a notice may change the children being
  // walked.
  std::vector<GameObject*> tree;
  root.ForEachInTree([&](GameObject& go) { tree.push_back(&go); });
  // Three passes over the tree: OnDisable throughout, then OnDestroy, then the end of life. An
  // OnDestroy can therefore still reach the parts of the tree that were alive when its pass began.
  for (GameObject* go : tree) {
    if (go->IsAlive()) Disable(*go);
  }
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->IsAlive() && c->awoken_) Notice(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  for (GameObject* go : tree) {
    for (auto& c : go->components_) {
      if (!c->IsAlive()) continue;
      StopRoutinesOf(*c);
      CancelInvoke(*c, nullptr);
      c->EndLife();
      if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c.get())
        components_[c->worldIndex_] = nullptr;
    }
    go->EndLife();
  }
  // Only the root is unlinked from a parent, as the links inside the tree die with it.
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  needsCompact_ = true;
}

void World::RunDestroys() {
  const double now = Time::timeAsDouble();
  for (size_t i = 0; i < destroys_.size(); ++i) {
    // Copied because an OnDestroy may schedule more and reallocate the list. Such an addition with
    // no delay has due equal to now and is handled in this same pass.
    PendingDestroy d = destroys_[i];
    if (d.life.expired()) continue;
    if (d.due <= now) DestroyNow(d.target);
  }
  std::erase_if(destroys_, [now](const PendingDestroy& d) { return d.life.expired() || d.due <= now; });
}

void World::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // A component queued for its first frame and destroyed before it leaves the queue before it is
  // freed (with its object or alone).
  std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive() || !c->owner_->IsAlive(); });
  // Raw pointers leave the phase lists and kind indexes before the erasures below free the
  // components; the other way round, these IsAlive tests would read freed memory.
  for (auto& list : phaseLists_) std::erase_if(list, [](Component* c) { return c == nullptr || !c->IsAlive(); });
  UnindexFreed();
  for (auto& go : objects_) {
    if (!go || !go->IsAlive()) continue;
    for (size_t i = 0; i < go->components_.size();) {
      if (!go->components_[i]->IsAlive()) {
        go->components_.erase(go->components_.begin() + static_cast<std::ptrdiff_t>(i));
        // cloneFns_ runs parallel to components_, so both must lose the same position.
        go->cloneFns_.erase(go->cloneFns_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return !go || !go->IsAlive(); });
  std::erase(components_, nullptr);
  // Removing the nulls shifts slots, so the indexes are renewed. Relative order is unchanged, and
  // lists sorted by worldIndex_ stay sorted.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::ForEachLiveComponent(PhaseList which, unsigned char idleBit, F&& f) {
  std::vector<Component*>& list = phaseLists_[which];
  bool dropped = false;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c == nullptr || !c->started_ || !c->enabled_ || !c->ownerActive_ || !c->IsAlive()) continue;
    f(*c);
    // Read after the call, because it is the run of the default that shows there is nothing to do.
    if ((c->idlePhases_ & idleBit) != 0) {
      list[i] = nullptr;  // its default ran: nothing to do in this phase, ever
      dropped = true;
    }
  }
  if (dropped) std::erase(list, nullptr);
}

void World::RunStarts() {
  // Components queued while Starts run (made in a Start) start in this same pass. The list of
  // those started keeps its room from frame to frame (a nested pass makes its own).
  static std::vector<Component*> room;
  std::vector<Component*> started;
  started.swap(room);
  started.clear();
  struct GiveBack {
    std::vector<Component*>& list;
    ~GiveBack() { room.swap(list); }
  } giveBack{started};
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // Cleared even when the component is then skipped, so enabling it or its object later can
    // queue it again.
    c->startQueued_ = false;
    if (!c->IsAlive() || c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    c->started_ = true;
    started.push_back(c);
    Notice(*c, "Start", [c] { c->Start(); });
  }
  pendingStart_.clear();
  // A component joins the frame's lists when it starts, in creation order as they are kept, so a
  // pooled object that never showed costs the frame nothing.
  if (started.empty()) return;
  auto byCreation = [](const Component* a, const Component* b) { return a->worldIndex_ < b->worldIndex_; };
  std::sort(started.begin(), started.end(), byCreation);
  for (auto& list : phaseLists_) {
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), started.begin(), started.end());
    // Both halves are already sorted, so a merge is enough: indexes 0, 2, 5 joined by newly
    // started 1, 4 become 0, 1, 2, 4, 5.
    std::inplace_merge(list.begin(), list.begin() + middle, list.end(), byCreation);
  }
}

void World::Step(float dt) {
  // While paused, or once quitting is done, a step does nothing at all: time, input and routines
  // stand still.
  if (paused_ || quitDone_) return;
  // The stored settings the frame saves are written once, when it ends.
  const Prefs::SaveBatch frameSaves;
  Log::DeliverQueued();
  Time::BeginFrame(dt);
  frameCount_ = Time::frameCount();
  Clocks::OnFrame(dt);
  Input::BeginFrame();
  RunHooks(FramePhase::BeforeUpdate);

  fixedAccumulator_ += Time::deltaTime();
  const float fixed = Time::fixedDeltaTime();
  int steps = 0;
  // With a fixed step of 0.02, a frame of 0.05 runs 2 steps and carries about 0.01 over. A frame
  // of 0.5 stops after 8 steps, and the remaining 0.34 or so is dropped below.
  while (fixedAccumulator_ >= fixed && steps < 8) {
    Time::SetFixedStepTime(fixed);
    ForEachLiveComponent(kFixedUpdateList, Component::kIdleFixedUpdate,
                         [](Component& c) { Notice(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    RunHooks(FramePhase::FixedStep);
    fixedAccumulator_ -= fixed;
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0;  // a long frame does not pile up fixed steps
  // Must come before the Starts and Updates, or deltaTime would still give them the fixed step.
  Time::EndFixedSteps();

  RunStarts();
  ForEachLiveComponent(kUpdateList, Component::kIdleUpdate,
                       [](Component& c) { Notice(c, "Update", [&c] { c.Update(); }); });
  WebRequest::PollAll();
  RunHooks(FramePhase::AfterUpdate);
  RunDelayedCalls();
  RunRoutines(false);
  ForEachLiveComponent(kLateUpdateList, Component::kIdleLateUpdate,
                       [](Component& c) { Notice(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
  RunHooks(FramePhase::AfterLateUpdate);
  inEndOfFrame_ = true;
  RunRoutines(true);
  inEndOfFrame_ = false;
  RunDestroys();
  SceneManager::ProcessEndOfFrame();
  // The frame in which quitting is requested still runs its phases; the notices go out here, and
  // later steps return at the top.
  if (quitRequested_ && !quitDone_) {
    quitDone_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c && c->IsAlive() && c->awoken_ && c->owner_->activeInHierarchy_)
        Notice(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    // Saved after the notices, so settings stored in an OnApplicationQuit are included.
    Prefs::SaveNow();
  }
  Compact();
}

void World::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

bool World::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before each step, so a condition that already holds costs no frame; the test after
    // the loop covers the last step.
    if (condition()) return true;
    Step(dt);
  }
  return condition();
}

void World::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // enabled_ is not asked, so disabled components hear of the pause too, provided they are awake
    // and their object is active.
    if (c && c->IsAlive() && c->awoken_ && c->owner_->activeInHierarchy_) {
      Notice(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
  }
  if (paused) Prefs::SaveNow();
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back(std::make_unique<Hook>(Hook{nextHookId_, phase, std::move(hook)}));
  return nextHookId_++;
}

void World::RemoveHook(int id) {
  if (hookRunDepth_ == 0) {
    std::erase_if(hooks_, [id](const std::unique_ptr<Hook>& h) { return h->id == id; });
    return;
  }
  for (auto& h : hooks_) {
    // The hook may be removing itself, and erasing it would destroy the function while it
    // executes. It is marked instead, and the outermost RunHooks erases it.
    if (h->id == id) h->removed = hooksRemoved_ = true;
  }
}

void World::RunHooks(FramePhase phase) {
  // The hooks present when the pass begins run in order; one added during the pass waits for the
  // next pass, one removed during it no longer runs.
  ++hookRunDepth_;
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    Hook* h = hooks_[i].get();
    if (h->phase != phase || h->removed) continue;
    try {
      h->fn();
    } catch (const std::exception& e) {
      Log::Exception(std::string("a frame hook threw: ") + e.what());
    }
  }
  if (--hookRunDepth_ == 0 && hooksRemoved_) {
    hooksRemoved_ = false;
    std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  }
}

// ---------------------------------------------------------------- delayed calls

void World::AddInvoke(Component& host, const std::string& method, float delay, float rate) {
  // A rate of zero or less is stored as -1 and means a single call; a negative delay counts as
  // none.
  calls_.push_back(
      {Ref<Component>(&host), method, Time::timeAsDouble() + std::max(0.0f, delay), rate > 0 ? rate : -1.0f});
}

void World::CancelInvoke(const Component& host, const std::string* method) {
  for (auto& call : calls_) {
    // A null method matches every call of the host. Calls are marked, not erased, because
    // RunDelayedCalls may be walking the list by index.
    if (call.host.get() == &host && (method == nullptr || call.method == *method)) call.cancelled = true;
  }
}

bool World::IsInvoking(const Component& host, const std::string* method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
    return !call.cancelled && call.host.get() == &host && (method == nullptr || call.method == *method);
  });
}

void World::RunDelayedCalls() {
  const double now = Time::timeAsDouble();
  // Calls added by a handler lie beyond this count and wait for the next pass, even with zero
  // delay.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].due > now) continue;
    Component* host = calls_[i].host.get();
    // Copied because a handler that adds calls may reallocate calls_ and invalidate a reference.
    const std::string method = calls_[i].method;
    if (calls_[i].rate > 0) {
      // Rescheduled before the handler runs, so the handler can cancel its own repetition. A late
      // call runs once per pass and catches up: due 1.0, rate 0.1 and now 1.35 runs once and
      // becomes due at 1.1.
      calls_[i].due += calls_[i].rate;
    } else {
      calls_[i].cancelled = true;
    }
    if (host == nullptr) continue;
    const MessageTable::Handler* handler = host->Messages().Find(method);
    if (handler == nullptr) {
      DroppedCalls::Note(host->gameObject(), method, DroppedCall::Reason::NoReceiver);
      Log::Warning("Trying to Invoke method: " + method + " couldn't be called.");
      continue;
    }
    Notice(*host, "Invoke", [&] { (*handler)(*host, MessageValue{}); });
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled || !call.host; });
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
  if (!routine) return {};
  if (!host.IsAlive() || host.owner_ == nullptr || !host.owner_->activeInHierarchy_) {
    Log::Warning("Coroutine couldn't be started because the game object '" + host.name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->host = &host;
  state->startedFrame = frameCount_;
  // Listed before the first resume, so a routine that deactivates its own host is found by
  // StopRoutinesOf.
  routines_.push_back(state);
  // The body runs up to its first suspension before this returns, so the handle may already refer
  // to a finished routine.
  Resume(state);
  return RoutineHandle(state);
}

RoutineHandle World::StartChildRoutine(Routine child) {
  if (!currentRoutine_ || !currentRoutine_->host) return {};
  return StartRoutine(*currentRoutine_->host, std::move(child));
}

bool World::Resume(const std::shared_ptr<RoutineState>& r) {
  if (r->finished || !r->handle) return false;
  // Resumes nest when a routine starts a child, so the outer routine is restored afterwards as the
  // one StartChildRoutine attaches to.
  auto outer = currentRoutine_;
  currentRoutine_ = r;
  r->running = true;
  r->handle.resume();
  r->running = false;
  currentRoutine_ = outer;
  // Also catches a routine that was stopped while running: StopRoutine could only mark it, and its
  // frame is destroyed here once it has suspended.
  if (r->handle && (r->handle.done() || r->finished)) {
    r->handle.destroy();
    r->handle = {};
    r->finished = true;
  }
  return true;
}

void World::StopRoutine(const RoutineHandle& handle) {
  auto r = handle.state().lock();
  if (!r || r->finished) return;
  r->finished = true;
  // A coroutine frame may be destroyed only while suspended, so a running one is left to Resume.
  if (!r->running && r->handle) {
    r->handle.destroy();
    r->handle = {};
  }
}

void World::StopRoutinesOf(const Component& host) {
  for (auto& r : routines_) {
    if (!r->finished && r->host.get() == &host) StopRoutine(RoutineHandle(r));
  }
}

bool World::WaitOver(const RoutineWait& w, bool endOfFrame) const {
  using K = RoutineWait::Kind;
  // The two passes are exclusive: end-of-frame waits end only in the late pass, and the other
  // kinds only in the earlier one.
  if (w.kind == K::EndOfFrame) return endOfFrame && frameCount_ > w.frame;
  if (endOfFrame) return false;
  switch (w.kind) {
    case K::None: return true;
    case K::NextFrame: return frameCount_ > w.frame;
    case K::ScaledTime: return frameCount_ > w.frame && Time::timeAsDouble() >= w.until;
    case K::RealTime: return frameCount_ > w.frame && static_cast<double>(Time::unscaledTime()) >= w.until;
    // The frame test comes first, so the condition is not evaluated before a later frame; an empty
    // condition counts as met.
    case K::Condition: return frameCount_ > w.frame && (!w.condition || w.condition());
    case K::Other: {
      auto other = w.other.lock();
      // There is no frame test here, so a routine listed after the one it waits for can go on in
      // the same pass. A state that no longer exists counts as finished.
      return !other || other->finished;
    }
    case K::EndOfFrame: return false;
  }
  return true;
}

void World::RunRoutines(bool endOfFrame) {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // Holds its own reference, because a resumed routine may start others and reallocate
    // routines_. Those lie beyond count and wait for the next pass.
    auto r = routines_[i];
    if (r->finished || r->running) continue;
    Component* host = r->host.get();
    if (host == nullptr || !host->owner_->activeInHierarchy_) {
      StopRoutine(RoutineHandle(r));
      continue;
    }
    bool over = false;
    try {
      over = WaitOver(r->handle.promise().wait, endOfFrame);
    } catch (const std::exception& e) {
      Log::Exception(std::string("a routine's wait condition threw: ") + e.what());
      // A condition that throws ends its routine, which would otherwise throw again on later
      // frames.
      StopRoutine(RoutineHandle(r));
      continue;
    }
    if (over) Resume(r);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->finished; });
}

}  // namespace engine
