// The record of dropped by-name calls: off it notes nothing; on, it names each call that reached
// nobody and why, never a call that was answered nor an engine notice, and stays bounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DroppedCalls.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"
#include "ui/EventDelegate.h"

namespace {

// Answers "Ping" by name through its message table and nothing else, so "Pong" serves as the
// unanswered call. The table is static: built on first use and shared by all instances.
class PingAnswer : public engine::Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Ping", &PingAnswer::Ping}});
    return table;
  }
};

// Watching is a global switch, so the fixture turns it on for the test body and off again
// afterwards, even when a check fails.
class DroppedCallRecord : public testsupport::EngineTest {
 protected:
  DroppedCallRecord() { engine::DroppedCalls::SetWatching(true); }
  ~DroppedCallRecord() override { engine::DroppedCalls::SetWatching(false); }

  // Empties the record and writes each call as target path, method and reason, for example
  // "Root/Answer.Pong: no component of the target answers it".
  static std::vector<std::string> Taken() {
    std::vector<std::string> out;
    for (const auto& call : engine::DroppedCalls::Take()) {
      out.push_back(call.target + "." + call.method + ": " + engine::ReasonText(call.reason));
    }
    return out;
  }
};

TEST_F(DroppedCallRecord, NamesEachUnansweredCallAndWhy) {
  auto* root = engine::GameObject::Create("Root");
  auto* answer = engine::GameObject::Create("Answer", root)->AddComponent<PingAnswer>();
  auto* hidden = engine::GameObject::Create("Hidden", root);
  // Hidden could answer Ping if it were active, which leaves inactivity as the sole reason for the
  // drop.
  hidden->AddComponent<PingAnswer>();
  hidden->SetActive(false);

  answer->gameObject()->SendMessage("Ping");
  answer->gameObject()->SendMessage("Pong");
  hidden->SendMessage("Ping");
  // A broadcast that finds no answer in the whole tree is noted once, under the object it started
  // from. The upward call below likewise names Answer, where it began, and not Root.
  root->BroadcastMessage("Pong");
  answer->gameObject()->SendMessageUpwards("Pong");
  // Without a target there is no path to print, so this entry starts with the dot.
  ui::EventDelegate gone(nullptr, "Ping");
  gone.Execute();
  answer->Invoke("Pong", 0);
  log.Clear();
  // The step gives the call made through Invoke its turn before the record is read.
  engine::World::Current().Step(0.1f);

  EXPECT_EQ(answer->pings, 1);
  EXPECT_EQ(Taken(), (std::vector<std::string>{
                         "Root/Answer.Pong: no component of the target answers it",
                         "Root/Hidden.Ping: the target is inactive",
                         "Root.Pong: no component of the target answers it",
                         "Root/Answer.Pong: no component of the target answers it",
                         ".Ping: the target is missing",
                         "Root/Answer.Pong: no component of the target answers it",
                     }));
  EXPECT_TRUE(engine::DroppedCalls::Take().empty()) << "a take empties the record";
}

TEST_F(DroppedCallRecord, NoticesAndCallsMadeWhileOffAreNotNoted) {
  auto* object = engine::GameObject::Create("Object");
  // Nothing here answers OnPress, yet a notice may go unheard and is not noted.
  object->SendNotice("OnPress", true);
  engine::DroppedCalls::SetWatching(false);
  object->SendMessage("Pong");
  // Watching is on again before the read, so an empty record means the Pong sent in between was
  // not kept for later.
  engine::DroppedCalls::SetWatching(true);
  EXPECT_TRUE(Taken().empty());
}

TEST_F(DroppedCallRecord, KeepsTheNewestCallsUpToItsCapacity) {
  auto* object = engine::GameObject::Create("Object");
  const size_t extra = 5;
  // Each name carries its index. With 5 calls too many, M0 to M4 fall out and M5 becomes the
  // oldest one kept.
  for (size_t i = 0; i < engine::DroppedCalls::kCapacity + extra; ++i) object->SendMessage("M" + std::to_string(i));
  EXPECT_EQ(engine::DroppedCalls::lost(), extra);
  const auto calls = engine::DroppedCalls::Take();
  ASSERT_EQ(calls.size(), engine::DroppedCalls::kCapacity);
  EXPECT_EQ(calls.front().method, "M" + std::to_string(extra));
}

}  // namespace
