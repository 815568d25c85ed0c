// The development overlay: memory, frame rate and the latest log lines, kept through scene loads.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Debug.h"
#include "toolkit/profiler/DrawView.h"
#include "ui/Label.h"

namespace {

using engine::GameObject;
using Quillmarsh::Profiler::DrawView;

class Profiler : public testsupport::EngineTest {
 protected:
  // A scene with the overlay and its label at "Debug/Text", as the scene sets them.
  void LoadOverlay(bool isScreen, bool withLabel = true) {
    // Both flags are captured by value because the builder runs after Register has returned.
    engine::SceneManager::Register("Overlay", [isScreen, withLabel] {
      GameObject* debug = GameObject::Create("Debug");
      if (withLabel) GameObject::Create("Text", debug)->AddComponent<ui::Label>();
      GameObject::Create("Profiler")->AddComponent<DrawView>()->isScreen = isScreen;
    });
    engine::SceneManager::Register("Next", [] {});
    engine::SceneManager::LoadScene("Overlay");
    Step();
  }
  static DrawView* View() { return engine::FindObjectOfType<DrawView>(); }
  // Gives null when "Debug/Text" is not in the scene, so tests that load the overlay without a
  // label must not call through it.
  static ui::Label* Label() {
    GameObject* text = GameObject::Find("Debug/Text");
    return text ? text->GetComponent<ui::Label>() : nullptr;
  }
};

TEST_F(Profiler, TheLabelShowsMemoryFrameRateAndLogLines) {
  LoadOverlay(true);
  Step();
  ASSERT_NE(View(), nullptr);
  const std::string shown = Label()->text();
  EXPECT_EQ(shown, View()->drawnText());
  // The pattern must match the whole text, so it also proves that no log line is shown yet and
  // that the rate reads 0 before the first measurement.
  EXPECT_TRUE(std::regex_match(shown, std::regex("Memory : \\d+ / \\d+ MB\nFPS : 0\n"))) << shown;

  // The first measurement comes once half a second of real time has passed; it counts only the
  // frames the overlay drew, the next ones count every frame.
  float before = 0;
  // Each frame without a rate stores its time in before. The two checks after the loop then
  // bracket the moment: the last frame without a rate lies below 0.5 s, the first with one at 0.5
  // s or later.
  ASSERT_TRUE(StepUntil([&] {
    if (DrawView::frameRate > 0) return true;
    before = engine::Time::realtimeSinceStartup();
    return false;
  }));
  EXPECT_LT(before, 0.5f);
  EXPECT_GE(engine::Time::realtimeSinceStartup(), 0.5f);
  // The bound is loose because undrawn frames are missing from the first count. At 60 frames a
  // second, 26 drawn out of 30 would give 26 / 0.5 = 52.
  EXPECT_GT(DrawView::frameRate, 50.0f);
  // At 60 frames a second, 31 frames last just over half a second, enough for one more
  // measurement.
  Step(31);
  EXPECT_NEAR(DrawView::frameRate, 60.0f, 0.1f);
  EXPECT_NE(Label()->text().find("FPS : 6"), std::string::npos);

  Debug::Log("opened the shop");
  Debug::LogWarning("a warning is never kept");
  Debug::LogError("the shop failed");
  Step();
  const std::string text = Label()->text();
  EXPECT_NE(text.find("\nLog : opened the shop\nError : the shop failed\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("warning"), std::string::npos);
}

TEST_F(Profiler, OnlyTheLatestThirtyLinesAreKept) {
  LoadOverlay(true);
  for (int i = 1; i <= 31; ++i) engine::Log::Info("line " + std::to_string(i));
  ASSERT_TRUE(DrawView::logQueue);
  ASSERT_EQ(DrawView::logQueue->size(), 30u);
  EXPECT_EQ(DrawView::logQueue->front(), "Log : line 2\n");
  EXPECT_EQ(DrawView::logQueue->back(), "Log : line 31\n");
  engine::Log::Exception("boom", "at Somewhere()");
  EXPECT_EQ(DrawView::logQueue->back(), "Exception : boom\n");  // no stack trace
  EXPECT_EQ(DrawView::Log().rfind("Log : line 3\n", 0), 0u);
}

TEST_F(Profiler, WithoutIsScreenItOnlyStaysThroughSceneLoads) {
  LoadOverlay(false);
  engine::Log::Info("not kept");
  // Long enough, about 0.67 s, for a measurement to have been shown if the overlay were drawing.
  Step(40);
  EXPECT_FALSE(DrawView::logQueue);
  EXPECT_EQ(Label()->text(), "");
  EXPECT_EQ(View()->drawnText(), "");
  engine::Ref<DrawView> view = View();
  engine::SceneManager::LoadScene("Next");
  Step(2);
  EXPECT_TRUE(view);
  EXPECT_EQ(GameObject::Find("Debug"), nullptr);
}

TEST_F(Profiler, WithoutALabelTheOverlayKeepsItsText) {
  LoadOverlay(true, false);
  Step();
  // Counted after more than one frame, so the warning must not repeat per frame.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "DrawView: there is no label at Debug/Text"), 1);
  EXPECT_NE(View()->drawnText().find("FPS : "), std::string::npos);
}

}  // namespace
