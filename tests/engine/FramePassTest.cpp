// The frame's passes: which components and hooks a pass reaches when the lists change under it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaClips.h"
#include "engine/media/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace {

// Shared by all components and hooks below, so its order is the order in which the frame reached
// them.
std::vector<std::string> seen;

// Only a late step of its own: the Update pass leaves it after its first frame.
class LateOnly : public engine::Component {
 public:
  void LateUpdate() override { seen.push_back("late"); }
};

// Destroys itself at once in its own Update, then makes a new counter.
class SelfDestroying : public engine::Component {
 public:
  void Update() override {
    seen.push_back("gone");
    // This component no longer exists after the call, so nothing may touch its members from here
    // on.
    engine::GameObject::DestroyImmediate(gameObject());
  }
};

class Counter : public engine::Component {
 public:
  void Update() override { seen.push_back("count"); }
};

// Clears the shared list, which would otherwise carry entries over from the test before.
class FramePass : public testsupport::EngineTest {
 protected:
  FramePass() { seen.clear(); }
};

TEST_F(FramePass, ComponentsWithoutAStepOfAPhaseKeepTheirOtherStepsAndReturnWhenReenabled) {
  auto* late = engine::GameObject::Create("late")->AddComponent<LateOnly>();
  engine::GameObject::Create("counter")->AddComponent<Counter>();
  Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"count", "late", "count", "late", "count", "late"}));
  seen.clear();
  // The disabled frame adds "count" alone; after re-enabling, "late" is back in the very next
  // frame, behind the Update pass.
  late->SetEnabled(false);
  Step();
  late->SetEnabled(true);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"count", "count", "late"}));
}

// Removing "a" in the middle of the pass must not make it skip "b": the counter runs in that same
// first frame, which gives one "gone" and three counts.
TEST_F(FramePass, AComponentDestroyedInItsOwnUpdateIsNeverReachedAgain) {
  engine::GameObject::Create("a")->AddComponent<SelfDestroying>();
  engine::GameObject::Create("b")->AddComponent<Counter>();
  Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"gone", "count", "count", "count"}));
}

TEST_F(FramePass, HooksAddedDuringAPassWaitForTheNextOneAndRemovedOnesStopAtOnce) {
  engine::World& world = engine::World::Current();
  // Both ids are captured by reference, since they are filled in after the hook that uses them has
  // been written.
  int second = 0;
  int added = 0;
  const int first = world.AddHook(engine::FramePhase::AfterUpdate, [&] {
    seen.push_back("first");
    // Runs in both frames; in the second the hook is already gone, and removing it again must do
    // no harm.
    world.RemoveHook(second);
    if (added == 0) added = world.AddHook(engine::FramePhase::AfterUpdate, [] { seen.push_back("added"); });
  });
  second = world.AddHook(engine::FramePhase::AfterUpdate, [] { seen.push_back("second"); });
  // The hook reads its own id through a reference. That works because it first runs in Step(),
  // after AddHook has returned the id.
  const int self = world.AddHook(engine::FramePhase::AfterUpdate, [&] {
    seen.push_back("self");
    world.RemoveHook(self);
  });
  Step(2);
  // Frame one: "first" removes "second" before its turn and adds a hook that has to wait, then
  // "self" runs and removes itself. Frame two: "first", then "added".
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "self", "first", "added"}));
  world.RemoveHook(first);
  world.RemoveHook(added);
  seen.clear();
  Step();
  EXPECT_TRUE(seen.empty());
}

TEST_F(FramePass, MediaHistoriesKeepOnlyTheirRecentEntries) {
  engine::MediaClips::Register("Tick", 0.1f);
  auto* go = engine::GameObject::Create("SE");
  auto* source = go->AddComponent<engine::AudioSource>();
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  source->clip = "Tick";
  for (int i = 0; i < 100'000; ++i) {
    // The volume numbers each round, so the last entry can be recognised; a float holds whole
    // numbers of this size exactly.
    source->volume = static_cast<float>(i);
    source->Play();
    particles->Play();
    particles->Stop();
  }
  // The histories belong to one component each, while the journal is static. All are checked
  // against an upper limit, not an exact size.
  EXPECT_LE(source->history().size(), engine::AudioSource::kHistoryLimit);
  EXPECT_LE(engine::AudioSource::journal().size(), engine::AudioSource::kJournalLimit);
  EXPECT_LE(particles->history().size(), engine::ParticleSystem::kHistoryLimit);
  EXPECT_FLOAT_EQ(source->history().back().volume, 99'999.0f);  // the latest is kept, in order
  EXPECT_FLOAT_EQ(engine::AudioSource::journal().back().volume, 99'999.0f);
  EXPECT_EQ(particles->history().back(), "Stop");
}

}  // namespace
