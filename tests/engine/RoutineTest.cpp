/*
 * Runs coroutines on a component and checks when each step happens and what ends them.
 * StartRoutine runs a routine up to its first co_await, and Step then advances frames and resumes
 * it when its wait is over. The host records step names, some with the frame number, while a
 * global counter serves the routines that outlive their host's last check. Routines end by
 * finishing, by being stopped, by an exception, or with their object's deactivation or
 * destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

int ticks = 0;  // outlives the host, so a test can count after destroying it

class Host : public engine::Component {
 public:
  std::vector<std::string> steps;
  bool flag = false;

  engine::Routine Frames() {
    steps.push_back("first");
    co_await engine::NextFrame{};
    steps.push_back("second@" + std::to_string(engine::Time::frameCount()));
    co_await engine::NextFrame{};
    steps.push_back("third@" + std::to_string(engine::Time::frameCount()));
  }
  engine::Routine Child() {
    steps.push_back("child-start");
    co_await engine::NextFrame{};
    steps.push_back("child-end");
  }
  engine::Routine Parent() {
    steps.push_back("parent-start");
    // The parent stays suspended until the child has finished, not just until the child's first
    // wait.
    co_await Child();
    steps.push_back("parent-end");
  }
  engine::Routine Waits() {
    co_await engine::Seconds{1.0f};
    steps.push_back("scaled@" + std::to_string(engine::Time::frameCount()));
    // The condition reads the host through this, which holds because the routine does not outlive
    // its host.
    co_await engine::Until{[this] { return flag; }};
    steps.push_back("until");
    co_await engine::EndOfFrame{};
    steps.push_back("eof");
  }
  engine::Routine Throws() {
    steps.push_back("before");
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
  engine::Routine OwningCondition(std::shared_ptr<int> counter, std::string label) {
    // Captures by copy, so the condition itself owns a share of the counter and a string. That
    // gives the tests something to count when it is released.
    auto ready = [counter, label] { return *counter > static_cast<int>(label.size()); };
    co_await engine::Until{ready};
    ++*counter;
  }
  engine::Routine Forever() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

class Routines : public testsupport::EngineTest {
 protected:
  Routines() { ticks = 0; }
  // Initialized after the base fixture and before the constructor body, so the base's setup is
  // done when the object is created.
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartingCall) {
  host->StartRoutine(host->Frames());
  EXPECT_EQ(host->steps, (std::vector<std::string>{"first"}));
  Step();
  Step();
  // The frame count starts at 0, so the two resumptions see frames 1 and 2.
  EXPECT_EQ(host->steps, (std::vector<std::string>{"first", "second@1", "third@2"}));
}

TEST_F(Routines, ANestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->steps, (std::vector<std::string>{"parent-start", "child-start"}));
  Step(3);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(Routines, ScaledSecondsConditionsAndEndOfFrame) {
  engine::Time::SetTimeScale(2.0f);
  host->StartRoutine(host->Waits());
  Step(29);  // 29 frames of 1/60 s at double speed: 0.967 scaled seconds
  EXPECT_TRUE(host->steps.empty());
  Step();
  // The thirtieth frame brings the scaled time to 30 * 2 / 60 = 1 second.
  EXPECT_EQ(host->steps, (std::vector<std::string>{"scaled@30"}));
  Step(5);
  host->flag = true;
  Step();
  EXPECT_EQ(host->steps.back(), "eof");  // the condition and the end of that same frame
}

TEST_F(Routines, ARoutineDiesWithItsHostOrItsObjectsDeactivation) {
  host->StartRoutine(host->Forever());
  Step(2);
  host->gameObject()->SetActive(false);
  Step(2);
  // One tick at the start and one in each of two frames; the two frames after the deactivation add
  // none.
  EXPECT_EQ(ticks, 3);
  host->gameObject()->SetActive(true);
  // Reactivating does not revive the first routine, so a new one is started. That start is tick 4,
  // and the first frame after Destroy still gives tick 5.
  host->StartRoutine(host->Forever());
  engine::GameObject::Destroy(host->gameObject());
  Step(3);
  EXPECT_EQ(ticks, 5);  // the start, and the rest of the frame before the destruction took effect
}

TEST_F(Routines, StoppedByHandleAndRefusedOnAnInactiveObject) {
  auto handle = host->StartRoutine(host->Forever());
  EXPECT_TRUE(handle.running());
  host->StopRoutine(handle);
  EXPECT_FALSE(handle.running());
  Step(2);
  // The single tick came from the start itself, before the stop.
  EXPECT_EQ(ticks, 1);
  host->gameObject()->SetActive(false);
  // The refused call still returns a handle, which reports that nothing is running.
  EXPECT_FALSE(host->StartRoutine(host->Frames()).running());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "inactive"), 1);
}

// A condition holding memory of its own (a handle, a long text) is released exactly once, whether
// the routine goes on or dies with its host.
TEST_F(Routines, AConditionThatOwnsMemoryIsReleasedOnce) {
  auto counter = std::make_shared<int>(0);
  host->StartRoutine(host->OwningCondition(counter, std::string(100, 'x')));
  Step(2);
  *counter = 600;
  Step(2);
  // 600 is greater than the label's 100 characters, so the wait ends and the routine adds one.
  EXPECT_EQ(*counter, 601);
  // Only the test's own pointer is left: the parameter's copy and the lambda's copies are gone
  // with the finished routine.
  EXPECT_EQ(counter.use_count(), 1);
  host->StartRoutine(host->OwningCondition(counter, std::string(1000, 'y')));
  // 601 is not above 1000, so this routine is still waiting when its host is destroyed. Its copies
  // must be released without the wait ever ending.
  Step(2);
  engine::GameObject::Destroy(host->gameObject());
  Step(2);
  EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutineWithALogLine) {
  auto handle = host->StartRoutine(host->Throws());
  Step();
  // The exception does not come out of Step; it ends the routine and is logged.
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(log.Count(engine::LogType::Exception, "boom"), 1);
  Step();  // the world goes on
}

}  // namespace
