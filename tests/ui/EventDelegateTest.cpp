/*
 * Checks how a list of delegates runs: in order, past receivers that cannot answer, and within
 * limits when a receiver changes or reruns the list it was called from. Listeners and lambdas
 * append to one shared record, which the tests compare with the expected sequence. Grow and Again
 * reach back into the running list through a pointer that the test sets beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/EventDelegate.h"

namespace {

using engine::GameObject;
using ui::EventDelegate;
using ui::EventDelegateList;

// Shared by all tests in the file, so the fixture clears it before each one.
std::vector<std::string> delegateHeard;

class Listener : public engine::Component {
 public:
  // Not owned. The tests point it at a local list, and Again runs the same list; while it is null,
  // both methods only record their call.
  EventDelegateList* list = nullptr;  // the list this listener adds to when told "Grow"
  void Hello() { delegateHeard.push_back(name() + ":Hello"); }
  void Say(std::string text) { delegateHeard.push_back(name() + ":" + text); }
  void Grow() {
    delegateHeard.push_back("grow");
    if (list != nullptr) list->Add(gameObject(), "Grow");
  }
  // Records first and reruns afterwards, so the number of entries equals the depth of nesting
  // reached.
  void Again() {
    delegateHeard.push_back("again");
    if (list != nullptr) list->Execute();
  }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Hello", &Listener::Hello}, {"Say", &Listener::Say}, {"Grow", &Listener::Grow}, {"Again", &Listener::Again}},
        Component::Messages());
    return table;
  }
};

class EventDelegates : public testsupport::EngineTest {
 protected:
  EventDelegates() { delegateHeard.clear(); }
  static Listener* Make(const char* name) { return GameObject::Create(name)->AddComponent<Listener>(); }
};

TEST_F(EventDelegates, RunInOrderWithTheirParametersAndSkipMissingReceiversSilently) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  GameObject* gone = GameObject::Create("gone");
  EventDelegateList list;
  list.Add(a->gameObject(), "Say", std::string("first"));
  list.Add([] { delegateHeard.push_back("function"); });
  list.Add(gone, "Hello");
  list.Add(b->gameObject(), "NoSuchMethod");
  list.Add(b->gameObject(), "Hello");
  GameObject::DestroyImmediate(gone);
  // The entry stays in the list after its target is destroyed and only turns invalid, so the
  // indexes of the others do not move.
  EXPECT_FALSE(list[2].isValid());
  list.Execute();
  EXPECT_EQ(delegateHeard, (std::vector<std::string>{"a:first", "function", "b:Hello"}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(EventDelegates, DelegatesAddedDuringARunRunInTheSamePassAndOneShotsRunOnce) {
  Listener* a = Make("a");
  EventDelegateList list;
  EventDelegate once(a->gameObject(), "Say", std::string("once"));
  once.oneShot = true;
  list.Add(once);
  // Changes the list while the list is running it, so Execute must cope with growth in the middle
  // of a pass.
  list.Add([&] { list.Add(a->gameObject(), "Say", std::string("late")); });
  list.Execute();
  EXPECT_EQ(delegateHeard, (std::vector<std::string>{"a:once", "a:late"}));
  EXPECT_EQ(list.size(), 2u);  // the one-shot is gone, the added one stays
  delegateHeard.clear();
  list.Execute();  // adds another "late" and runs it as well
  // The list now holds the function, the "late" of the first run and the new one, and the pass
  // reaches both.
  EXPECT_EQ(delegateHeard, (std::vector<std::string>{"a:late", "a:late"}));
}

TEST_F(EventDelegates, AReceiverThatKeepsAddingToItsListIsStopped) {
  Listener* a = Make("a");
  EventDelegateList list;
  a->list = &list;
  list.Add(a->gameObject(), "Grow");
  list.Execute();
  // One entry for the delegate added above plus the number of additions a run accepts. Without
  // that limit each Grow would add the next and Execute would never return.
  EXPECT_EQ(delegateHeard.size(), 1 + EventDelegateList::kMaxAddedPerRun);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "kept adding"), 1);
}

TEST_F(EventDelegates, AReceiverThatRunsItsOwnListAgainIsStoppedAtTheNestingLimit) {
  Listener* a = Make("a");
  EventDelegateList list;
  a->list = &list;
  list.Add(a->gameObject(), "Again");
  list.Execute();
  // Each nested Execute runs Again once, so the record is as long as the nesting is deep.
  // Unlimited, the recursion would exhaust the stack.
  EXPECT_EQ(delegateHeard.size(), static_cast<size_t>(EventDelegateList::kMaxNesting));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "nested"), 1);
  // Afterwards lists run normally again.
  delegateHeard.clear();
  // With no list to rerun, Again records once. That entry shows that the nesting count went back
  // down after the stopped run.
  a->list = nullptr;
  list.Execute();
  EXPECT_EQ(delegateHeard, std::vector<std::string>{"again"});
}

TEST_F(EventDelegates, SetReplacesAndRemoveDropsByTargetAndMethod) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  EventDelegateList list;
  list.Add(a->gameObject(), "Hello");
  list.Add(b->gameObject(), "Hello");
  list.Add(a->gameObject(), "Say", std::string("x"));
  // Target and method must both match: b's Hello and a's Say stay, in their old order.
  list.Remove(a->gameObject(), "Hello");
  list.Execute();
  EXPECT_EQ(delegateHeard, (std::vector<std::string>{"b:Hello", "a:x"}));
  delegateHeard.clear();
  // Set drops everything the list held, not just entries for the same target.
  list.Set(EventDelegate(b->gameObject(), "Say", std::string("only")));
  list.Execute();
  EXPECT_EQ(delegateHeard, std::vector<std::string>{"b:only"});
}

}  // namespace
