/*
 * Sends messages to components by method name and compares the calls that arrived, in order, with
 * an expected list. The send picks the objects, each component's table turns the name into a
 * member function, and the value is matched to that function's parameter. Receivers append
 * "tag:Method" to one shared list, so the list shows both who was reached and in which order.
 * Delayed calls name their method in the same way and come due as Step advances the frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

std::vector<std::string> got;

class Receiver : public engine::Component {
 public:
  std::string tag = "r";
  void Ping() { got.push_back(tag + ":Ping"); }
  void SetText(std::string text) { got.push_back(tag + ":SetText " + text); }
  void SetCount(int32_t n) { got.push_back(tag + ":SetCount " + std::to_string(n)); }
  // Writes "null" for a null object, so name() is not called through a null pointer.
  void Take(engine::GameObject* go) { got.push_back(tag + ":Take " + (go ? go->name() : "null")); }
  const engine::MessageTable& Messages() const override {
    // Built once, on the first call, and shared by the instances of the class. A name must stand
    // here to be reachable by a message.
    static const engine::MessageTable table({{"Ping", &Receiver::Ping},
                                             {"SetText", &Receiver::SetText},
                                             {"SetCount", &Receiver::SetCount},
                                             {"Take", &Receiver::Take}});
    return table;
  }
};

class LoudReceiver : public Receiver {
 public:
  void Ping2() { got.push_back(tag + ":Ping2"); }
  const engine::MessageTable& Messages() const override {
    // Passing the base table as second argument keeps Ping, SetText and the others reachable;
    // without it this override would hide them.
    static const engine::MessageTable table({{"Ping2", &LoudReceiver::Ping2}}, Receiver::Messages());
    return table;
  }
};

class Messages : public testsupport::EngineTest {
 protected:
  // The list outlives a single test, so it is emptied before each one.
  Messages() { got.clear(); }
  static Receiver* Make(const std::string& tag, engine::GameObject* parent = nullptr) {
    auto* r = engine::GameObject::Create(tag, parent)->AddComponent<Receiver>();
    r->tag = tag;
    return r;
  }
};

TEST_F(Messages, SendReachesEveryComponentOfTheObjectButNotItsChildren) {
  Receiver* a = Make("a");
  a->gameObject()->AddComponent<Receiver>()->tag = "a2";
  Make("child", a->gameObject());
  a->gameObject()->SendMessage("Ping");
  // Components answer in the order they were added. The child's receiver would have added
  // "child:Ping".
  EXPECT_EQ(got, (std::vector<std::string>{"a:Ping", "a2:Ping"}));
}

TEST_F(Messages, BroadcastAndUpwards) {
  Receiver* root = Make("root");
  Receiver* mid = Make("mid", root->gameObject());
  Make("leaf", mid->gameObject());
  root->gameObject()->BroadcastMessage("Ping");
  // A broadcast visits a parent before its children.
  EXPECT_EQ(got, (std::vector<std::string>{"root:Ping", "mid:Ping", "leaf:Ping"}));
  got.clear();
  mid->gameObject()->SendMessageUpwards("Ping");
  // The way up starts at the object itself, and the leaf below it is not visited.
  EXPECT_EQ(got, (std::vector<std::string>{"mid:Ping", "root:Ping"}));
}

TEST_F(Messages, ValuesReachTheirParameterAndAParameterlessMethodIgnoresOne) {
  Receiver* a = Make("a");
  a->gameObject()->SendMessage("Ping", std::string("ignored"));
  a->gameObject()->SendMessage("SetText", std::string("3"));
  a->gameObject()->SendMessage("SetCount", int32_t{7});
  a->gameObject()->SendMessage("Take", engine::Ref<engine::Object>(a->gameObject()));
  EXPECT_EQ(got, (std::vector<std::string>{"a:Ping", "a:SetText 3", "a:SetCount 7", "a:Take a"}));
  got.clear();
  a->gameObject()->SendMessage("SetCount", std::string("not a number"));
  // Text does not convert to int32_t, so SetCount is not called at all, and a warning naming the
  // method is logged instead.
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "SetCount"), 1);
}

TEST_F(Messages, AMissingReceiverIsSilentUnlessRequired) {
  Receiver* a = Make("a");
  a->gameObject()->SendMessage("Nobody");
  EXPECT_TRUE(log.lines().empty());
  a->gameObject()->SendMessage("Nobody", {}, engine::SendMessageOptions::RequireReceiver);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Nobody"), 1);
}

TEST_F(Messages, InheritedTablesAndInactiveObjects) {
  auto* loud = engine::GameObject::Create("loud")->AddComponent<LoudReceiver>();
  loud->tag = "loud";
  loud->gameObject()->SendMessage("Ping");
  loud->gameObject()->SendMessage("Ping2");
  loud->gameObject()->SetActive(false);
  loud->gameObject()->SendMessage("Ping");
  // One Ping, not two: the message sent after SetActive(false) reaches nothing. The first Ping is
  // found through the inherited table.
  EXPECT_EQ(got, (std::vector<std::string>{"loud:Ping", "loud:Ping2"}));
}

TEST_F(Messages, DelayedCallsByNameOnScaledTime) {
  Receiver* a = Make("a");
  a->Invoke("Ping", 0.5f);
  a->InvokeRepeating("SetCount", 0.1f, 0.1f);  // a method with a parameter gets its default
  EXPECT_TRUE(a->IsInvoking("Ping"));
  Step(29);
  // With frames of 1/60 s, 29 frames make 0.483 s, just short of 0.5. Two more make 0.517 s, so
  // the call has come due once.
  EXPECT_EQ(std::count(got.begin(), got.end(), "a:Ping"), 0);
  Step(2);
  EXPECT_EQ(std::count(got.begin(), got.end(), "a:Ping"), 1);
  EXPECT_FALSE(a->IsInvoking("Ping"));
  a->CancelInvoke("SetCount");
  const auto before = got.size();
  Step(30);
  // Thirty frames are half a second, time for about five more repeats if the cancel had not
  // worked.
  EXPECT_EQ(got.size(), before);
  EXPECT_FALSE(a->IsInvoking());
}

}  // namespace
