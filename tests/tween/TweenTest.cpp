/*
 * Drives tweens frame by frame and checks where the objects stand and which completion messages
 * arrive. A test starts tweens from an Options table, advances the engine with Step at 60 frames a
 * second, then reads the transform and the calls recorded by a Receiver on the same object. Frame
 * counts therefore stand for times: 0.5 s is 30 steps, and a tween started between steps makes its
 * first progress in the next one. End positions are mostly compared exactly, because a finished
 * tween must land on its target, while positions on the way get a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"
#include "tween/Tween.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using tween::EaseType;
using tween::Options;
using tween::Tween;

// Records the messages a tween sends it.
class Receiver : public engine::Component {
 public:
  std::vector<std::string> calls;
  std::vector<float> values;
  void Done() { calls.push_back("Done"); }
  void DoneText(std::string s) { calls.push_back("DoneText:" + s); }
  void DoneInt(int32_t i) { calls.push_back("DoneInt:" + std::to_string(i)); }
  // Records one entry for each update, so the tests can count the steps as well as read the
  // values.
  void OnValue(float v) { values.push_back(v); }
  // Starts the next step of a chain, as the game's multi-step animations do.
  void Next() {
    calls.push_back("Next");
    Tween::MoveTo(gameObject(), Options::Make("x", 0, "time", 0.5, "easetype", EaseType::linear, "islocal", true,
                                              "oncomplete", "Done"));
  }
  // Tweens name their completion by string, and this table turns the string into a method call. A
  // method left out of it cannot be reached by name. The table is static, so all receivers share
  // one, built on the first call.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Done", &Receiver::Done},
                                             {"DoneText", &Receiver::DoneText},
                                             {"DoneInt", &Receiver::DoneInt},
                                             {"OnValue", &Receiver::OnValue},
                                             {"Next", &Receiver::Next}},
                                            Component::Messages());
    return table;
  }
  // Matches the whole recorded text, parameter included: counting "DoneText" would not find
  // "DoneText:open".
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class TweenTest : public testsupport::EngineTest {
 protected:
  TweenTest() : go(GameObject::Create("picture")), receiver(go->AddComponent<Receiver>()) {}
  float X() const { return go->transform().localPosition().x; }

  // Must stay declared before receiver: members are initialised in declaration order, and the
  // receiver's initialiser already uses go.
  GameObject* go;
  Receiver* receiver;
};

// The linear ease makes the expected positions simple proportions. From 0 to 10 in 0.5 s, 15
// frames are half the time and give x = 5.
Options LinearX(float x, float time) {
  return Options::Make("x", x, "time", time, "islocal", true, "easetype", EaseType::linear, "oncomplete", "Done");
}

TEST_F(TweenTest, MoveEndsExactlyOnItsTargetAtItsDurationAndCompletesOnce) {
  // y and z start away from 0 so that a move which wrote the unnamed coordinates as 0 would be
  // noticed.
  go->transform().SetLocalPosition({0, 3, 7});
  Tween::MoveTo(go, LinearX(10, 0.5f));
  Step(15);  // a quarter of a second: half way
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  // This makes 29 frames, one short of the end: x is about 9.67 and no completion may have been
  // sent.
  Step(14);
  EXPECT_LT(X(), 10.0f);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_TRUE(Tween::IsTweening(go));
  Step();  // the 30th frame reaches 0.5 s
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Done"});
  // Only x was named: the other coordinates kept their values throughout.
  EXPECT_EQ(go->transform().localPosition().y, 3.0f);
  EXPECT_EQ(go->transform().localPosition().z, 7.0f);
  Step(10);
  EXPECT_EQ(receiver->Count("Done"), 1);
  EXPECT_FALSE(Tween::IsTweening(go));
}

TEST_F(TweenTest, TheEaseShapesTheWayAndATweenStartedInAFrameBeginsInTheNext) {
  Tween::ScaleTo(go, Options::Make("scale", Vector3{3, 3, 3}, "time", 1.0, "easetype", EaseType::easeInQuad));
  Step(30);
  // Half the time under easeInQuad is 0.5 * 0.5 = 0.25 of the way, so a scale going from 1 to 3
  // stands at 1.5.
  EXPECT_NEAR(go->transform().localScale().x, 1.0f + 2.0f * 0.25f, 1e-3f);
  Step(30);
  EXPECT_EQ(go->transform().localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTest, CompletionCarriesItsParameterToTheNamedTargetAndMissingReceiversAreSilent) {
  GameObject* window = GameObject::Create("window");
  auto* windowReceiver = window->AddComponent<Receiver>();
  // go's own receiver knows DoneText too, so the empty space it leaves in receiver->calls below
  // proves that oncompletetarget redirects the message instead of copying it.
  Tween::MoveTo(go, Options::Make("y", 5, "time", 0.1, "oncomplete", "DoneText", "oncompletetarget", window,
                                  "oncompleteparams", "open"));
  // Without oncompletetarget the message goes to the tweened object itself. The three tweens are
  // of different kinds, so none replaces another.
  Tween::ScaleTo(go, Options::Make("x", 2, "time", 0.1, "oncomplete", "DoneInt", "oncompleteparams", 3));
  Tween::RotateTo(go, Options::Make("z", 90, "time", 0.1, "oncomplete", "NobodyHasThis"));
  Step(10);
  EXPECT_EQ(windowReceiver->calls, std::vector<std::string>{"DoneText:open"});
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"DoneInt:3"});
  EXPECT_NEAR(go->transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TweenTest, ASecondMoveStartedOnTheSameObjectReplacesTheFirstAndTheObjectCompletesOnce) {
  // A mover puts one picture through two swap steps in one frame, reusing the cell's table.
  Options table = LinearX(0, 0.5f);
  go->transform().SetLocalPosition({-10, 0, 0});
  Tween::MoveTo(go, table);
  go->transform().SetLocalPosition({20, 0, 0});
  table.Set("easetype", EaseType::linear);  // each start replaces only the ease type
  Tween::MoveTo(go, table);
  Step();
  // Counted after a step, once the second move has taken the place of the first.
  EXPECT_EQ(Tween::Count(go), 1);
  Step(14);
  // From 20 to 0, half the time gives 10. Had the first start of -10 been kept, x would be -5.
  EXPECT_NEAR(X(), 10.0f, 1e-3f);  // half way from where the second step put it
  Step(30);
  EXPECT_EQ(X(), 0.0f);
  // Both moves asked for the same Done without a parameter, and this is sent once, not once for
  // each start.
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Done"});
}

TEST_F(TweenTest, AReplacedTweensOtherCompletionIsStillSentOnceWhenItsSuccessorEnds) {
  // Same method as the second move but another parameter, which makes it a different completion.
  // It is kept when the move is replaced and goes out before the successor's own.
  Tween::MoveTo(go, Options::Make("x", 5, "time", 1.0, "oncomplete", "DoneText", "oncompleteparams", "first"));
  Step(10);
  Tween::MoveTo(go, Options::Make("x", 8, "time", 0.5, "oncomplete", "DoneText", "oncompleteparams", "second"));
  Step(60);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"DoneText:first", "DoneText:second"}));
  EXPECT_EQ(X(), 8.0f);

  // A looping successor sends what it took over once, at the end of its first cycle.
  receiver->calls.clear();
  Tween::MoveTo(go, Options::Make("x", 1, "time", 1.0, "oncomplete", "DoneText", "oncompleteparams", "old"));
  Step(5);
  Tween::MoveTo(go, Options::Make("x", 2, "time", 0.25, "looptype", "loop"));
  // Four cycles of 0.25 s. The looping move has no completion of its own, so a second entry could
  // only be the inherited one sent again.
  Step(60);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"DoneText:old"});
}

TEST_F(TweenTest, DifferentKindsRunTogetherAndADelayedMoveTakesOverOnlyWhenItBegins) {
  Tween::MoveTo(go, Options::Make("x", 4, "time", 0.2, "islocal", true, "oncomplete", "Done"));
  Tween::ScaleTo(go, Options::Make("scale", Vector3{2, 2, 2}, "time", 0.2, "oncomplete", "Done"));
  // A second move waiting out its delay does not cut the first one short.
  Tween::MoveTo(go, Options::Make("x", 0, "time", 0.2, "delay", 0.2, "islocal", true, "oncomplete", "Done"));
  // A tween still waiting out its delay is counted already.
  EXPECT_EQ(Tween::Count(go), 3);
  EXPECT_EQ(Tween::Count(go, tween::TweenKind::Move), 2);
  Step(12);
  EXPECT_NEAR(X(), 4.0f, 1e-3f);  // the delayed move took over from the end of the first
  EXPECT_EQ(go->transform().localScale(), (Vector3{2, 2, 2}));
  // These two come from the first move and the scale, both 12 frames long. The delayed move adds
  // the third after its own 12 frames.
  EXPECT_EQ(receiver->Count("Done"), 2);
  Step(12);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(receiver->Count("Done"), 3);
}

TEST_F(TweenTest, LoopsRestartAndPingPongsReturnAndBothCompleteEveryCycle) {
  GameObject* other = GameObject::Create("other");
  Tween::MoveTo(go, Options::Make("x", 10, "time", 0.5, "islocal", true, "easetype", EaseType::linear, "looptype",
                                  tween::LoopType::loop, "oncomplete", "Done"));
  // The loop type is accepted as text as well as an enum value.
  Tween::MoveTo(other, Options::Make("x", 10, "time", 0.5, "islocal", true, "easetype", EaseType::linear, "looptype",
                                     "pingPong"));
  Step(45);  // 0.75 s: one full cycle and half of the next
  // At one and a half cycles both kinds stand at 5, one going out and one coming back, so only the
  // later check at 0.85 s tells them apart: 0.35 / 0.5 * 10 = 7 against 10 - 7 = 3.
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_NEAR(other->transform().localPosition().x, 5.0f, 1e-3f);
  Step(6);                                                         // 0.85 s
  EXPECT_NEAR(X(), 7.0f, 1e-3f);                                   // going out again
  EXPECT_NEAR(other->transform().localPosition().x, 3.0f, 1e-3f);  // coming back
  Step(69);                                                        // 2 s
  // 45 + 6 + 69 = 120 frames are four cycles of 30, with one completion for each.
  EXPECT_EQ(receiver->Count("Done"), 4);
  EXPECT_TRUE(Tween::IsTweening(go));
  EXPECT_TRUE(Tween::IsTweening(other));
}

TEST_F(TweenTest, StoppingSendsNothingByObjectKindNameOrHandle) {
  GameObject* child = GameObject::Create("child", go);
  Tween::MoveTo(go, LinearX(5, 0.5f));
  Tween::ScaleTo(go, Options::Make("x", 2, "time", 0.5, "oncomplete", "Done"));
  Tween::MoveTo(child, LinearX(5, 0.5f));
  const auto named = Tween::RotateTo(child, Options::Make("z", 45, "time", 0.5, "name", "spin"));
  Step(5);
  // Stopping one kind leaves the move on the same object running. Count(go) leaves out the child's
  // tweens, hence 1.
  Tween::Stop(go, tween::TweenKind::Scale);
  EXPECT_EQ(Tween::Count(go), 1);
  Tween::StopByName("spin");
  EXPECT_FALSE(Tween::IsRunning(named));
  Tween::Stop(go, true);  // the child's tweens go too
  EXPECT_EQ(Tween::CountAll(), 0);
  // Stopping neither jumps to the target nor returns to the start: the object stays where the last
  // step put it.
  const float stoppedAt = X();
  Step(60);
  EXPECT_EQ(X(), stoppedAt);
  EXPECT_TRUE(receiver->calls.empty());

  const auto handle = Tween::MoveTo(go, LinearX(9, 0.5f));
  // Stopped before its first step, so it must neither move the object nor complete.
  Tween::Stop(handle);
  Tween::MoveTo(child, LinearX(9, 0.5f));
  Tween::StopAll();
  Step(60);
  EXPECT_EQ(Tween::CountAll(), 0);
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(TweenTest, ADestroyedObjectEndsItsTweenQuietlyAndAnInactiveOneWaits) {
  GameObject* doomed = GameObject::Create("doomed");
  Tween::MoveTo(doomed, Options::Make("x", 5, "time", 0.2, "oncomplete", "Done", "oncompletetarget", go));
  Step(3);
  // Destroyed after 3 of 12 frames. The completion target, go, is still alive, yet it hears
  // nothing, because the tween ended without completing.
  GameObject::Destroy(doomed);
  Step(30);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(Tween::CountAll(), 0);

  Tween::MoveTo(go, LinearX(6, 0.5f));
  Step(15);
  go->SetActive(false);
  // Twice the length of the tween: if its clock ran on while the object is inactive, x would reach
  // 6 instead of holding at 3.
  Step(60);
  EXPECT_NEAR(X(), 3.0f, 1e-3f);
  EXPECT_TRUE(Tween::IsTweening(go));
  go->SetActive(true);
  Step(15);
  EXPECT_EQ(X(), 6.0f);
  EXPECT_EQ(receiver->Count("Done"), 1);

  // A named completion target that is gone by the end, or at the start, is not told.
  GameObject* gone = GameObject::Create("gone");
  auto* goneReceiver = gone->AddComponent<Receiver>();
  // The target is alive when the tween starts and destroyed before it ends, so it has to be looked
  // at again on completion.
  Tween::MoveTo(go, Options::Make("x", 1, "time", 0.1, "oncomplete", "Done", "oncompletetarget", gone));
  GameObject::DestroyImmediate(gone);
  (void)goneReceiver;
  // A target that is named but null is not the same as none named: the message is dropped and does
  // not fall back to go. The cast gives the option the type of an object pointer.
  Tween::ScaleTo(go, Options::Make("x", 2, "time", 0.1, "oncomplete", "Done", "oncompletetarget",
                                   static_cast<GameObject*>(nullptr)));
  Step(10);
  EXPECT_EQ(receiver->Count("Done"), 1);
}

TEST_F(TweenTest, FromTweensJumpAtOnceAndReturnToWhereTheObjectStood) {
  go->transform().SetLocalPosition({10, 20, 0});
  Tween::MoveFrom(go, Options::Make("x", 490, "time", 0.5, "islocal", true, "oncomplete", "Done"));
  // Checked before any step, since the jump happens inside the call. Only x was named, so y stays
  // 20.
  EXPECT_EQ(go->transform().localPosition(), (Vector3{490, 20, 0}));
  go->transform().SetLocalScale({2, 2, 1});
  Tween::ScaleFrom(go, Options::Make("scale", Vector3{0, 0, 0}, "time", 0.5, "easetype", EaseType::easeOutBack));
  EXPECT_EQ(go->transform().localScale(), (Vector3{0, 0, 0}));
  Step(30);
  EXPECT_EQ(go->transform().localPosition(), (Vector3{10, 20, 0}));
  // easeOutBack overshoots on its way, but the end must still be exactly the scale that was read
  // before the jump to 0.
  EXPECT_EQ(go->transform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(receiver->Count("Done"), 1);
}

TEST_F(TweenTest, ByTweensAddOrMultiplyAndRotationsAreTakenLiterally) {
  go->transform().SetLocalPosition({1, 1, 0});
  go->transform().SetLocalScale({2, 2, 1});
  Tween::MoveBy(go, Options::Make("amount", Vector3{3, -1, 0}, "time", 0.1, "islocal", true));
  Tween::ScaleBy(go, Options::Make("x", 1.5, "time", 0.1));
  Tween::RotateTo(go, Options::Make("z", 720, "time", 1.0, "islocal", true, "easetype", EaseType::linear));
  Step(6);
  // The move adds, 1 + 3 = 4 and 1 - 1 = 0. The scale multiplies, 2 * 1.5 = 3, and leaves the
  // unnamed y and z alone.
  EXPECT_EQ(go->transform().localPosition(), (Vector3{4, 0, 0}));
  EXPECT_EQ(go->transform().localScale(), (Vector3{3, 2, 1}));
  // 15 frames in all, 0.25 of 1 s. Taken as the shortest turn, 720 degrees would equal 0 and
  // nothing would rotate.
  Step(9);  // a quarter of the way to 720: a half turn
  EXPECT_NEAR(go->transform().localEulerAngles().z, 180.0f, 0.05f);
}

TEST_F(TweenTest, ValueTweensReportEveryStepAndEndOnTheirTarget) {
  std::vector<float> seen;
  Tween::ValueTo(go, Options::Make("from", 0, "to", 100, "time", 0.1, "easetype", EaseType::linear, "onupdate",
                                   "OnValue", "oncomplete", "Done"));
  // A second value tween on the same object runs beside the first: both report six times below.
  // The lambda holds seen by reference, so seen has to outlive the tween.
  Tween::ValueTo(go, Options::Make("from", 1, "to", 0, "time", 0.1, "onupdate",
                                   tween::UpdateCallback([&](float v) { seen.push_back(v); })));
  Step(6);
  ASSERT_EQ(receiver->values.size(), 6u);
  // The third of six frames is half the time, so 50. The last call carries the target itself.
  EXPECT_NEAR(receiver->values[2], 50.0f, 1e-2f);
  EXPECT_EQ(receiver->values.back(), 100.0f);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Done"});
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(TweenTest, APathIsFollowedInWorldCoordinatesFromTheCurrentPosition) {
  GameObject* parent = GameObject::Create("board");
  parent->transform().SetLocalPosition({100, 0, 0});
  GameObject* sprite = GameObject::Create("sprite", parent);
  sprite->transform().SetLocalPosition({0, 20, 0});  // world (100, 20)
  // The way from the current position to the first point counts as a leg, so the legs are 10, 20
  // and 10 units long.
  const std::vector<Vector3> path{{110, 20, 0}, {110, 0, 0}, {100, 0, 0}};
  Tween::MoveTo(sprite, Options::Make("path", path, "time", 0.8, "easetype", EaseType::linear));
  // Time is spread by length, not by leg. With equal time for each of the three legs, x would be
  // only 107.5 here.
  Step(12);  // 0.2 s of 0.8: a quarter of the 40 units, the end of the first leg
  EXPECT_NEAR(sprite->transform().position().x, 110.0f, 1e-3f);
  EXPECT_NEAR(sprite->transform().position().y, 20.0f, 1e-3f);
  Step(6);
  EXPECT_NEAR(sprite->transform().position().x, 110.0f, 1e-3f);
  // 18 of 48 frames make 15 units: 10 on the first leg and 5 down the second, from 20 to 15.
  EXPECT_NEAR(sprite->transform().position().y, 15.0f, 1e-3f);
  Step(30);
  // World (100, 0) is the parent's own position, so the local position is 0.
  EXPECT_EQ(sprite->transform().localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenTest, CompletionsThatStartTheNextStepChainFrameByFrame) {
  // The window grows, then its completion starts the slide back (as multi-step animations do).
  Tween::MoveTo(
      go, Options::Make("x", 10, "time", 0.5, "islocal", true, "easetype", EaseType::linear, "oncomplete", "Next"));
  Step(30);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Next"});
  EXPECT_EQ(X(), 10.0f);
  // After 29 of 30 frames x is about 0.33. Had the new move already advanced in the completion's
  // frame, it would be finished here.
  Step(29);  // the next step began in the frame after the completion and runs its full time
  EXPECT_GT(X(), 0.0f);
  EXPECT_LT(X(), 1.0f);
  EXPECT_EQ(receiver->calls.size(), 1u);
  Step();
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Next", "Done"}));
}

TEST_F(TweenTest, ScaledTimeDrivesTweensUnlessTheyIgnoreTheTimeScale) {
  GameObject* other = GameObject::Create("other");
  Tween::MoveTo(go, LinearX(10, 1.0f));
  Tween::MoveTo(other, Options::Make("x", 10, "time", 1.0, "islocal", true, "easetype", EaseType::linear,
                                     "ignoretimescale", true));
  engine::Time::SetTimeScale(0.5f);
  Step(30);
  // Thirty frames are 0.5 s, or 0.25 s at half speed: a quarter of the way for this object, half
  // of it for the one that ignores the scale.
  EXPECT_NEAR(X(), 2.5f, 1e-3f);
  EXPECT_NEAR(other->transform().localPosition().x, 5.0f, 1e-3f);
  // The time scale belongs to the engine, not to this test, so it is put back to 1.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, PunchesSwingAndComeBackToRest) {
  go->transform().SetLocalScale({1, 1, 1});
  Tween::PunchScale(go, Options::Make("amount", Vector3{0.5f, 0.5f, 0}, "time", 0.4, "oncomplete", "Done"));
  Step(3);  // 0.05 s: a strong swing outwards
  // 0.05 of 0.4 s is progress 0.125, where the punch curve stands at 0.875: 1 + 0.5 * 0.875 =
  // 1.4375.
  EXPECT_GT(go->transform().localScale().x, 1.3f);
  Step(21);
  EXPECT_EQ(go->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(receiver->Count("Done"), 1);
}

TEST_F(TweenTest, BadOptionsAreReportedAndFallBackToSafeValues) {
  Tween::MoveTo(go,
                Options::Make("x", "far", "time", -2, "easetype", "easeSideways", "looptype", 9, "oncomplete", "Done"));
  // The four warnings are counted before any step, so the options are checked when the tween is
  // started. A bad value costs only itself: the named completion still works.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"x\""), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "time"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "ease"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "loop"), 1);
  Step();  // time 0: done at the first step, nothing moved
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(receiver->Count("Done"), 1);

  // Without an object there is nothing to run, and the returned handle tests false.
  EXPECT_FALSE(Tween::MoveTo(nullptr, LinearX(1, 1)));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no object"), 1);
  // A looping tween of no length would never end a frame; it runs once.
  Tween::MoveTo(go, Options::Make("x", 1, "time", 0, "looptype", tween::LoopType::loop));
  Step();
  // A tween that was still looping would be counted here.
  EXPECT_EQ(Tween::CountAll(), 0);
}

}  // namespace
