#include "tests/crawl/NamedCalls.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "toolkit/CallMethod.h"
#include "tests/support/EngineTest.h"
#include "ui/Button.h"
#include "ui/PropertyTweens.h"

namespace {

class NamedCallsTest : public testsupport::EngineTest {};

// A built scene's calls are judged by what their targets answer, whether or not the holder or the
// target is active: a misspelt method, a method and no target, and the answered ones beside them.
TEST_F(NamedCallsTest, FindsTheCallsNoComponentOfTheirTargetAnswers) {
  engine::GameObject* window = engine::GameObject::Create("Window");
  window->AddComponent<MessageWindow>();
  window->SetActive(false);
  engine::GameObject* close = engine::GameObject::Create("Close", window);
  auto* button = close->AddComponent<ui::Button>();
  button->onClick.Add(window, "Close");
  button->onClick.Add(window, "Closse");
  button->onClick.Add([] {});
  close->AddComponent<ui::AlphaTween>()->onFinished.Add(nullptr, "Open");
  auto* relay = engine::GameObject::Create("Relay")->AddComponent<TouchMessage>();
  relay->sendObjects.emplace_back(window, "Open", "");
  relay->sendObjects.emplace_back(window, "OnClikc", "");
  auto& closed = window->GetComponent<MessageWindow>()->closeFinishMethodList;
  closed.emplace_back(relay->gameObject(), "OnClick");
  closed.emplace_back(relay->gameObject(), "Finished");

  const crawl::NamedCallCheck check = crawl::CheckNamedCalls();
  EXPECT_EQ(check.held, 7);
  std::vector<std::string> found;
  for (const crawl::UnansweredCall& call : check.unanswered) found.push_back(call.call + " " + call.holder);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "Relay.Finished Window (window closed)", "Window.Closse Window/Close (button click)",
                       "(no target).Open Window/Close (tween finished)", "Window.OnClikc Relay (tap relay)"}));
}

}  // namespace
