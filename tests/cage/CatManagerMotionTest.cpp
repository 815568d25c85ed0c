// The hamster's motion state machine: the draws at waking, durations and what follows, frame
// animation, restarts and the sleep-wake sound.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/cage/CageBox.h"

namespace {

using M = CatManager::MotionType;

class CatMotionTest : public cagetest::CageBox {
 protected:
  void SetUp() override { OpenScene(); }
};

// Random draws are shared and ordered, so adding, removing or moving one in the waking path
// changes what every seed produces and breaks this replay.
TEST_F(CatMotionTest, WakingDrawsTheStandingTimeThenAFreeMotionItsTimeAndItsVelocity) {
  for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
    engine::Random::InitState(seed);
    CatManager* cat = MakeHamster();
    // Replay of the draws in their order: the release to the standing motion when the hamster is
    // enabled, then the first motion, its time and (for a walk or run) its velocity.
    engine::RandomSource replay(seed);
    // The value is thrown away, but the draw must be made to keep the replay in step with the
    // hamster.
    replay.Range(0.0f, 1.0f);
    // The upper bound is excluded, so the free motions are numbers 22 to 27.
    const auto type = static_cast<M>(replay.Range(22, 28));
    const float table = cat->CatMotion()[static_cast<size_t>(type)].motionTime;
    // A random time adds up to half of the table's time, so a 2 s entry would last from 2 to 3 s.
    const float expectedTime = table + replay.Range(0.0f, table * 0.5f);
    ASSERT_EQ(cat->motionType, type) << "seed " << seed;
    EXPECT_FLOAT_EQ(cat->motionTime, expectedTime);
    if (type == M::Walk || type == M::Run) {
      const float multiple = type == M::Run ? 4.0f : 1.0f;
      const float x = replay.Range(-25.0f, 25.0f);
      const float y = replay.Range(-25.0f, 25.0f);
      // Each axis is pushed 25 away from zero, so a walking hamster never creeps: a draw of 10
      // becomes 35 and -10 becomes -35, and running multiplies that by four to 140 and -140. A
      // draw of exactly zero goes to the negative side.
      EXPECT_FLOAT_EQ(cat->velocity.x, (x + (x > 0 ? 25.0f : -25.0f)) * multiple);
      EXPECT_FLOAT_EQ(cat->velocity.y, (y + (y > 0 ? 25.0f : -25.0f)) * multiple);
    }
    engine::GameObject::DestroyImmediate(cat->gameObject());
  }
}

// One hamster goes through all the cases, so each motion also starts from whatever the previous
// case left behind.
TEST_F(CatMotionTest, EachMotionRunsItsTimeThenItsFollower) {
  struct Case {
    M motion;
    M next;
  };
  const Case cases[] = {
      {M::Stroke, M::None},      {M::Stroll, M::None},     {M::TouchWalk, M::Stroke}, {M::ChaseToy, M::Stroll},
      {M::GiveUp, M::None},      {M::Medicine, M::Stroke}, {M::Swing, M::None},       {M::Sleep, M::WakeUp},
      {M::FatAngry, M::FatNone}, {M::FatNone, M::FatWalk}, {M::FatWalk, M::FatNone},  {M::WakeUp, M::None},
  };
  CatManager* cat = MakeHamster();
  for (const Case& c : cases) {
    cat->ChangeMotion(c.motion);
    const CatManager::Motion& row = cat->CatMotion()[static_cast<size_t>(c.motion)];
    if (row.motionTimeRandom) {
      EXPECT_GE(cat->motionTime, row.motionTime);
      EXPECT_LE(cat->motionTime, row.motionTime * 1.5f);
    } else {
      EXPECT_EQ(cat->motionTime, row.motionTime) << row.motionName;
    }
    const float planned = cat->motionTime;
    const int frames = FramesWhile(*cat, c.motion);
    EXPECT_EQ(cat->motionType, c.next) << row.motionName;
    // The motion ends on the first frame on which its timer reaches its time.
    EXPECT_GE(frames * kDt, planned) << row.motionName;
    // Together with the check above this pins the exact frame: the time has been reached after
    // this many frames and had not been one frame earlier. At 64 frames a second, a 9 s motion
    // takes 576 frames.
    EXPECT_LT((frames - 1) * kDt, planned) << row.motionName;
  }
}

// Six motions can be drawn, but FramesWhile steps on through a None that follows None, so only the
// other five are collected. No seed is fixed; 200 rounds make it practically impossible to miss
// one.
TEST_F(CatMotionTest, StandingPauseEndsInAnyFreeMotionIncludingStandingAgain) {
  CatManager* cat = MakeHamster();
  std::set<M> seen;
  for (int i = 0; i < 200; ++i) {
    cat->ChangeMotion(M::None);
    FramesWhile(*cat, M::None);
    seen.insert(cat->motionType);
    if (cat->motionType == M::None) continue;
    EXPECT_GE(static_cast<int>(cat->motionType), 22);
    EXPECT_LE(static_cast<int>(cat->motionType), 27);
  }
  EXPECT_EQ(seen.size(), 5u) << "Look, Walk, Run, Sleep and Scratch all follow (None is seen as a restart)";
}

// The timer stays at zero through five seconds of frames, so a held hamster cannot leave this
// motion by running out of time.
TEST_F(CatMotionTest, CaughtHamsterHasNoTimeAndNoStep) {
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Catch);
  Frames(64 * 5);
  EXPECT_EQ(cat->motionType, M::Catch);
  EXPECT_EQ(cat->motionTimer, 0.0f);
}

// At 64 frames a second, 48 frames are 0.75 s, exactly one picture of the sleeping row.
TEST_F(CatMotionTest, LoopingFramesWrapAndHeldFramesStay) {
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Sleep);  // "_11", "_12" every 0.75 s, looping
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    names.push_back(cat->catSprite->spriteName());
    Frames(48);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"hamster_3_11", "hamster_3_12", "hamster_3_11", "hamster_3_12"}));

  // A non-looping row of two frames stops on its last frame.
  CatManager::Motion& angry = cat->CatMotion()[static_cast<size_t>(M::Angry)];
  // The row is edited through a reference into the hamster's motion table, so the next
  // ChangeMotion sees it. The long fixed time keeps the motion from ending during the 352 frames,
  // or 5.5 s, that follow.
  angry.spriteNameList = {"_19", "_20"};
  angry.motionTime = 100;
  angry.motionTimeRandom = false;
  cat->ChangeMotion(M::Angry);
  EXPECT_EQ(cat->catSprite->spriteName(), "hamster_3_19");
  Frames(32);
  EXPECT_EQ(cat->catSprite->spriteName(), "hamster_3_20");
  Frames(320);
  EXPECT_EQ(cat->catSprite->spriteName(), "hamster_3_20");
  EXPECT_EQ(cat->spriteIndex, 1);
  // The timer stops at the change time instead of growing while the last frame is held.
  EXPECT_EQ(cat->changeTimer, angry.changeTime);
}

// Twenty frames are about 0.31 s, past the change at 0.2 s and short of the one at 0.4 s, so the
// second picture is showing. A restart clears only the motion's own timer; the picture and its
// timer carry on, which avoids a visible jump back. Calling ChangeMotion without an argument
// behaves the same way.
TEST_F(CatMotionTest, RestartingTheSameMotionKeepsItsFrameAnotherStartsAtTheFirst) {
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Scratch);  // frames every 0.2 s
  Frames(20);
  ASSERT_EQ(cat->spriteIndex, 1);
  const float timer = cat->changeTimer;
  cat->ChangeMotion(M::Scratch);
  EXPECT_EQ(cat->motionTimer, 0.0f);
  EXPECT_EQ(cat->spriteIndex, 1);
  EXPECT_EQ(cat->changeTimer, timer);
  cat->ChangeMotion();
  EXPECT_EQ(cat->spriteIndex, 1);
  cat->ChangeMotion(M::Stroll);
  EXPECT_EQ(cat->spriteIndex, 0);
  EXPECT_EQ(cat->changeTimer, 0.0f);
  EXPECT_EQ(cat->catSprite->spriteName(), "hamster_3_22");
}

// The range is the table's 9 s up to one and a half times that, 13.5 s, plus one frame because a
// motion ends on the first frame at or past its time. The sound count is read before and after to
// show that it belongs to the waking, not to falling asleep.
TEST_F(CatMotionTest, SleepEndsInWakingWithItsSound) {
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Sleep);
  EXPECT_EQ(Played(MainManager::SoundType::WakeUp), 0);
  const int frames = FramesWhile(*cat, M::Sleep);
  EXPECT_GE(frames * kDt, 9.0f);
  EXPECT_LE(frames * kDt, 13.5f + kDt);
  EXPECT_EQ(cat->motionType, M::WakeUp);
  EXPECT_EQ(Played(MainManager::SoundType::WakeUp), 1);
  EXPECT_EQ(cat->catSprite->spriteName(), "hamster_3_13");
  FramesWhile(*cat, M::WakeUp);
  EXPECT_EQ(cat->motionType, M::None);
}

// Scratch has the highest number, 27, so its successor wraps around. The fat flag decides where
// to: FatNone when it is set, None otherwise.
TEST_F(CatMotionTest, NextMotionNumberWrapsToStandingOrFatStanding) {
  CatManager* cat = MakeHamster();
  cat->ChangeMotion(M::Walk);
  cat->ChangeMotionNext();
  EXPECT_EQ(cat->motionType, M::Run);
  cat->ChangeMotion(M::Scratch);
  cat->ChangeMotionNext();
  EXPECT_EQ(cat->motionType, M::None);
  cat->fatFlag = true;
  cat->ChangeMotion(M::Scratch);
  cat->ChangeMotionNext();
  EXPECT_EQ(cat->motionType, M::FatNone);
  // Scene bindings reach it by name.
  cat->ChangeMotion(M::Sleep);
  cat->gameObject()->SendMessage("ChangeMotionNext");
  EXPECT_EQ(cat->motionType, M::Scratch);
}

TEST_F(CatMotionTest, BusyMotionsRefuseCalls) {
  const std::set<M> busy = {M::Stroke, M::Eat,      M::WakeUp,  M::StrokeStomach, M::DrinkWater, M::Angry,
                            M::Hurdle, M::FatAngry, M::FatNone, M::FatWalk,       M::Wheel,      M::GiveUp,
                            M::House,  M::Slide,    M::Swing,   M::Sleep};
  CatManager* cat = MakeHamster();
  // The loop covers motion numbers 0 to 27. A motion added to the enum needs this bound raised
  // and, if it should refuse calls, an entry in the busy set.
  for (int i = 0; i < 28; ++i) {
    const auto type = static_cast<M>(i);
    cat->ChangeMotion(type);
    EXPECT_EQ(cat->CheckDoubleTouchCome(), busy.count(type) == 0) << i;
  }
}

// The flag alone triggers the step off; the hamster is not really placed on any furniture.
// ChangeMotion must clear the flag as it moves the hamster, or the next change would shift it
// again. The slide moves only the animated model, by (-235.7, -62), while a frame hamster stays
// where it is.
TEST_F(CatMotionTest, LeavingFurnitureStepsOffItWhateverComesNext) {
  struct Case {
    const char* name;
    std::function<void(CatManager&)> onIt;
    bool animated;
    engine::Vector3 offset;
  };
  const Case cases[] = {
      {"wheel", [](CatManager& c) { c.wheelFlag = true; }, false, {0, -60, 0}},
      {"hurdle", [](CatManager& c) { c.hurdleFlag = true; }, false, {-155, 0, 0}},
      {"swing", [](CatManager& c) { c.swingFlag = true; }, false, {0, -60, 0}},
      {"slide, frame hamster", [](CatManager& c) { c.slideFlag = true; }, false, {0, 0, 0}},
      {"slide, animated model", [](CatManager& c) { c.slideFlag = true; }, true, {-235.7f, -62, 0}},
  };
  for (const Case& c : cases) {
    CatManager* cat = MakeHamster({0, 0, 0}, [&](CatManager& h) { h.animationFlag = c.animated; });
    c.onIt(*cat);
    // Measured as a difference, so only the step made by ChangeMotion counts and not where waking
    // left the hamster.
    const engine::Vector3 before = cat->transform().localPosition();
    cat->ChangeMotion(M::Look);
    const engine::Vector3 after = cat->transform().localPosition();
    EXPECT_NEAR(after.x - before.x, c.offset.x, 1e-3) << c.name;
    EXPECT_NEAR(after.y - before.y, c.offset.y, 1e-3) << c.name;
    EXPECT_FALSE(cat->wheelFlag || cat->hurdleFlag || cat->swingFlag || cat->slideFlag) << c.name;
    engine::GameObject::DestroyImmediate(cat->gameObject());
  }
}

TEST_F(CatMotionTest, BedSleeperLeavesFacingRightWithTouchAndPictureBackOn) {
  CatManager* cat = MakeHamster();
  // Sets up by hand what a bed sleeper looks like: flagged, with its touch box and picture off.
  // Changing to Sleep must leave this alone, and any path out of bed must turn both back on, or
  // the hamster would stay invisible and untouchable.
  cat->bedSleepFlag = true;
  cat->boxCollider->SetEnabled(false);
  cat->catSprite->SetEnabled(false);
  cat->ChangeMotion(M::Sleep);
  EXPECT_TRUE(cat->bedSleepFlag) << "sleeping keeps it in bed";
  cat->ChangeMotion(M::None);
  EXPECT_FALSE(cat->bedSleepFlag);
  EXPECT_TRUE(cat->boxCollider->enabled());
  EXPECT_TRUE(cat->catSprite->enabled());
  EXPECT_TRUE(cat->FacingRight());
}

// Walk would move a normal hamster, so the unchanged position after half a second shows that an
// icon skips movement while its pictures still advance. The touch box keeps its 200 by 200 size
// although the hamster is scaled to half.
TEST_F(CatMotionTest, IconOnlyAnimates) {
  CatManager* cat = MakeHamster({300, 0, 5}, [](CatManager& c) {
    c.iconFlag = true;
    c.scale(0.5f);
  });
  EXPECT_EQ(cat->boxCollider->size, (engine::Vector3{200, 200, 0})) << "an icon's touch box stays full-grown";
  cat->ChangeMotion(M::Walk);
  const std::string first = cat->catSprite->spriteName();
  Frames(32);
  EXPECT_EQ(cat->transform().localPosition(), (engine::Vector3{300, 0, 5}));
  EXPECT_NE(cat->catSprite->spriteName(), first);
}

// Switching the object off counts as letting go. The half-transparent look is set first so that
// its reset can be seen; without the release, a hamster hidden while held would come back still
// caught and faded.
TEST_F(CatMotionTest, DisablingReleasesAHeldHamster) {
  CatManager* cat = MakeHamster();
  cat->catchFlag = true;
  cat->ChangeMotion(M::Catch);
  cat->catSprite->SetAlpha(0.5f);
  cat->gameObject()->SetActive(false);
  EXPECT_FALSE(cat->catchFlag);
  EXPECT_EQ(cat->catSprite->alpha(), 1.0f);
  EXPECT_EQ(cat->motionType, M::None);
  EXPECT_EQ(Played(MainManager::SoundType::AnimalRelease), 1);
}

}  // namespace
