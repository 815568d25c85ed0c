/*
 * Drives the two window classes through opening and closing and checks the calls they make at each
 * end. The popup fixture wires a manager, two filters, an object to hide during tweens, and finish
 * lists whose entries name a receiver and a method; the receivers note each call in the global
 * calls. A request with a tween only starts it, so those tests step frames until the tween is gone
 * before they read the final transform, active state and calls. A popup without a tween does its
 * finish work inside the request itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shell/Window.h"
#include "tests/support/EngineTest.h"
#include "tween/Tween.h"

namespace {

using TweenType = MessageWindow::TweenType;

// This outlives a single test, so it has to be cleared before use: PopupTest does it in its
// constructor, the Window test in its body.
std::vector<std::string> calls;

// Records the finish calls it receives.
class FinishReceiver : public engine::Component {
 public:
  void Done(std::string text) { calls.push_back(text); }
  void Ping() { calls.push_back("ping"); }
  // Finish entries give the method as a string, and this table maps that string to the member
  // function. Done takes the entry's text, Ping takes nothing.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Done", &FinishReceiver::Done}, {"Ping", &FinishReceiver::Ping}});
    return table;
  }
};

// A window that keeps adding a call to its own one-shot list while it runs.
class Reopener : public engine::Component {
 public:
  MessageWindow* popup = nullptr;
  // This runs while the popup is working through the list it appends to. The popup must neither
  // run the new entry in the same pass nor clear it away with the finished ones.
  void Again() {
    calls.push_back("again");
    popup->openFinishMethodList.emplace_back(gameObject(), "Again");
  }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Again", &Reopener::Again}});
    return table;
  }
};

class PopupTest : public testsupport::EngineTest {
 protected:
  PopupTest() {
    calls.clear();
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    auto* managerObject = engine::GameObject::Create("MainManager");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<MainManager>();
    manager->displayFillter = engine::GameObject::Create("DisplayFillter", managerObject);
    manager->displayFillter->SetActive(false);
    managerObject->SetActive(true);

    receiver = engine::GameObject::Create("Receiver")->AddComponent<FinishReceiver>();
    auto* dialog = engine::GameObject::Create("Dialog");
    // Position and scale differ from the defaults on purpose: a tween that returned to 0 or 1
    // instead of the dialog's own resting values would be noticed.
    dialog->transform().SetLocalPosition({10, 20, 0});
    dialog->transform().SetLocalScale({2, 2, 1});
    dialog->SetActive(false);
    popup = dialog->AddComponent<MessageWindow>();
    popup->fillter = Inactive("Fillter");
    popup->endMyFillter = Inactive("EndMyFillter");
    hidden = engine::GameObject::Create("Buttons", dialog);
    // The null here and the open entry without a receiver below must be skipped without stopping
    // the rest, so "lost" never appears in calls.
    popup->tweenInvisibleObjects = {hidden, nullptr};
    popup->openFinishMethodList = {{receiver->gameObject(), "Done", "opened"}, {nullptr, "Done", "lost"}};
    popup->closeFinishMethodList = {{receiver->gameObject(), "Done", "closed"}};
  }
  static engine::GameObject* Inactive(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  engine::GameObject& dialog() { return *popup->gameObject(); }
  bool displayFilterUp() const { return manager->displayFillter->activeSelf(); }
  bool Tweening() { return tween::Tween::IsTweening(&dialog()); }

  MainManager* manager = nullptr;
  FinishReceiver* receiver = nullptr;
  MessageWindow* popup = nullptr;
  engine::GameObject* hidden = nullptr;
};

TEST_F(PopupTest, AScaleWindowOpensAndClosesWithItsFiltersAndFinishLists) {
  popup->openTweenType = popup->closeTweenType = TweenType::Scale;
  EXPECT_FALSE(popup->openFlag());
  popup->Open();
  EXPECT_TRUE(dialog().activeSelf());
  // The opening starts at 0.1 on each axis, not at a tenth of the resting scale, and grows to 2,
  // 2, 1.
  EXPECT_EQ(dialog().transform().localScale(), (engine::Vector3{0.1f, 0.1f, 0.1f}));
  EXPECT_TRUE(popup->fillterFlag());
  EXPECT_TRUE(popup->endMyFillter->activeSelf());
  EXPECT_TRUE(displayFilterUp());
  EXPECT_FALSE(hidden->activeSelf());

  // Sixty frames is only the upper bound. A tween that never ended would stop the test here
  // instead of confusing the checks below.
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_EQ(dialog().transform().localScale(), (engine::Vector3{2, 2, 1}));
  EXPECT_EQ(calls, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_FALSE(popup->endMyFillter->activeSelf());
  EXPECT_FALSE(displayFilterUp());

  popup->Close();
  EXPECT_FALSE(hidden->activeSelf());
  // Close only starts the tween. The dialog has to stay active until it ends, or the shrinking
  // could not be seen.
  EXPECT_TRUE(dialog().activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_FALSE(dialog().activeSelf());
  EXPECT_FALSE(popup->fillterFlag());
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_FALSE(displayFilterUp());

  // Opening again restarts from the resting scale taken at the first request.
  popup->Open();
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_EQ(dialog().transform().localScale(), (engine::Vector3{2, 2, 1}));
  // The third call is a second "opened": without finishMethodClearFlag the lists are kept and run
  // at each opening.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PopupTest, ARequestDuringATweenIsNotQueued) {
  popup->openTweenType = popup->closeTweenType = TweenType::OpenY;
  popup->Open();
  Step(5);
  popup->Close();
  EXPECT_FALSE(popup->openFlag());  // recorded
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_TRUE(dialog().activeSelf());  // the opening's completion decided
  EXPECT_EQ(calls, (std::vector<std::string>{"opened"}));
  // This tween ends at a y scale of 1, although the dialog rested at 2.
  EXPECT_FLOAT_EQ(dialog().transform().localScale().y, 1.0f);
  // Thirty more frames show that the Close made during the tween is not carried out late. The
  // window stays open until it is asked again.
  Step(30);
  EXPECT_TRUE(dialog().activeSelf());

  popup->Close();  // a new request closes it
  ASSERT_TRUE(StepUntil([&] { return !dialog().activeSelf(); }, 60));
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(PopupTest, OpeningAnOpenWindowDoesNothingNotEvenTheFinishList) {
  popup->Open();  // no tween: opens at once
  EXPECT_EQ(calls, (std::vector<std::string>{"opened"}));
  // Asking again, through Open or through the flag's setter, must have no effect while the flag is
  // already true. Otherwise "opened" would be noted a second time.
  popup->Open();
  popup->SetOpenFlag(true);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(popup->openFlag());
}

TEST_F(PopupTest, OneShotFinishListsRunOnceInOrderAndKeepWhatTheyAdd) {
  popup->finishMethodClearFlag = true;
  auto* reopener = engine::GameObject::Create("Reopener")->AddComponent<Reopener>();
  reopener->popup = popup;
  popup->openFinishMethodList.emplace_back(receiver->gameObject(), "Done", "second");
  popup->openFinishMethodList.emplace_back(reopener->gameObject(), "Again");
  popup->Open();
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "second", "again"}));
  ASSERT_EQ(popup->openFinishMethodList.size(), 1u);  // only what the run added
  popup->Close();
  // The second Close finds the window closed and adds no call. The next Open runs just the entry
  // kept from the first run, so "again" is the one addition, and that entry puts itself back once
  // more.
  popup->Close();
  popup->Open();
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "second", "again", "closed", "again"}));
  popup->Close();
  EXPECT_TRUE(popup->closeFinishMethodList.empty());
  EXPECT_EQ(calls.size(), 5u);  // the close list was one-shot
}

TEST_F(PopupTest, ASlideUpWindowComesFromAboveItsRestingPlaceAndLeavesUpwards) {
  popup->openTweenType = popup->closeTweenType = TweenType::Slide_Up;
  popup->Open();
  // The slide starts 800 above the resting y, 20 + 800 = 820, and leaves x at 10.
  EXPECT_EQ(dialog().transform().localPosition(), (engine::Vector3{10, 820, 0}));
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_EQ(dialog().transform().localPosition(), (engine::Vector3{10, 20, 0}));
  popup->Close();
  // Closing starts from the resting place, so nothing has moved before the first frame.
  EXPECT_EQ(dialog().transform().localPosition(), (engine::Vector3{10, 20, 0}));
  Step(25);
  EXPECT_GT(dialog().transform().localPosition().y, 20.0f);
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  EXPECT_EQ(dialog().transform().localPosition(), (engine::Vector3{10, 820, 0}));
  EXPECT_FALSE(dialog().activeSelf());
  // The transform is left at 820, but the remembered resting place must stay at 20. If it were
  // taken again from the closed window, the next opening would end 800 too high.
  EXPECT_EQ(popup->defaultPosition, (engine::Vector3{10, 20, 0}));
}

TEST_F(PopupTest, AnAutoClosingWindowClosesItselfTwoSecondsAfterOpening) {
  popup->openTweenType = TweenType::Scale;
  popup->autoCloseTime = 2;
  popup->Open();
  ASSERT_TRUE(StepUntil([&] { return !Tweening(); }, 60));
  // The timer holds the full two seconds when the tween ends, so the time spent opening is not
  // taken from it.
  EXPECT_FLOAT_EQ(popup->autoCloseTimer, 2.0f);
  // Two seconds are 120 frames at the default step. After 119 the window must still be open, and
  // two further frames instead of one leave room for rounding in the summed steps. No closing
  // tween is set, so it goes inactive as soon as the timer runs out.
  Step(119);
  EXPECT_TRUE(dialog().activeSelf());
  Step(2);
  EXPECT_FALSE(dialog().activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed"}));

  // A timer that runs out exactly also closes.
  popup->openTweenType = TweenType::None;
  popup->autoCloseTime = 0.5f;
  popup->Open();
  // Eight steps of 1/16 add up to exactly 0.5 in binary, so the timer lands on zero instead of
  // passing below it.
  Step(8, 1.0f / 16.0f);
  EXPECT_FALSE(dialog().activeSelf());
}

TEST_F(PopupTest, TheDisplayFilterDropsItselfWhenATweenOutlastsThreeSeconds) {
  popup->openTweenType = TweenType::Scale;
  // The tween lasts longer than the filter's three seconds. At one second the filter is up; at
  // three it is down with two seconds of tween left, so its own timer lowered it, not the tween's
  // end.
  popup->tweenTime = 5;
  popup->Open();
  Step(1, 1.0f);
  EXPECT_TRUE(displayFilterUp());
  Step(2, 1.0f);
  EXPECT_FALSE(displayFilterUp());
  EXPECT_TRUE(Tweening());
}

TEST_F(PopupTest, TextAndFilterPropertiesSkipMissingPieces) {
  // Without a label the text reads as empty and setting it is ignored. The label is added
  // afterwards, so both states are checked on one popup.
  EXPECT_EQ(popup->text(), "");
  popup->SetText("ignored");
  popup->textMesh = engine::GameObject::Create("Text")->AddComponent<ui::Label>();
  popup->SetText("Hello");
  EXPECT_EQ(popup->text(), "Hello");
  // With no filter object the getter answers false, and the setter must return without using the
  // pointer.
  popup->fillter = nullptr;
  EXPECT_FALSE(popup->fillterFlag());
  popup->SetFillterFlag(true);
  EXPECT_FALSE(popup->GetWindowActiveInHierarchy());
}

class WindowTest : public testsupport::EngineTest {};

TEST_F(WindowTest, OpensOnceUnfoldingAndTellsItsListenersAtEachEnd) {
  calls.clear();
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<FinishReceiver>();
  auto* go = engine::GameObject::Create("Window");
  go->SetActive(false);
  auto* window = go->AddComponent<Window>();
  auto* buttons = engine::GameObject::Create("Buttons", go);
  window->tweenInvisibleObjects = {buttons};
  window->openCloseTime = 0.25f;
  // Each entry carries two method names, one for each end of the window's run, and an empty name
  // sends nothing. Together the two entries owe exactly one ping after opening and one after
  // closing.
  window->sendGameObjects = {{listener->gameObject(), "Ping", ""}, {listener->gameObject(), "", "Ping"}};
  int finished = 0;
  window->openFinish = [&] { ++finished; };
  go->SetActive(true);
  // Waking alone folds the window flat and hides its buttons; it does not open until asked.
  EXPECT_FLOAT_EQ(go->transform().localScale().y, 0.0f);
  EXPECT_FALSE(buttons->activeSelf());

  window->Open();
  // A second request during the tween must not start another, or two tweens would work on the same
  // scale.
  window->Open();
  EXPECT_EQ(tween::Tween::Count(go), 1);
  ASSERT_TRUE(StepUntil([&] { return window->tweenFinish; }, 60));
  EXPECT_FLOAT_EQ(go->transform().localScale().y, 1.0f);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"ping"}));

  window->Close();
  EXPECT_FALSE(buttons->activeSelf());
  window->Open();  // closing: ignored
  ASSERT_TRUE(StepUntil([&] { return window->tweenFinish; }, 60));
  EXPECT_FALSE(window->openFlag);
  // Unlike the popup, this window stays active when closed. It is folded to a y scale of 0.00001,
  // not to the zero it had on waking.
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(go->transform().localScale().y, 0.00001f);
  EXPECT_EQ(calls, (std::vector<std::string>{"ping", "ping"}));
}

}  // namespace
