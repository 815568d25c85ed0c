#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"
#include "tests/support/LogCapture.h"

TEST(Log, ListenersSeeEveryLineWithItsType) {
  testsupport::LogCapture capture;
  engine::Log::Info("a");
  engine::Log::Warning("b");
  engine::Log::Error("c");
  ASSERT_EQ(capture.lines().size(), 3u);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "b"), 1);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

TEST(Log, AListenerThatLogsDoesNotRecurse) {
  testsupport::LogCapture capture;
  int id = engine::Log::AddListener([](const engine::LogLine&) { engine::Log::Info("inner"); });
  engine::Log::Info("outer");
  engine::Log::RemoveListener(id);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Log, LinesFromOtherThreadsReachListenersOnTheMainThread) {
  testsupport::LogCapture capture;
  std::thread worker([] { engine::Log::Warning("from a worker"); });
  worker.join();
  EXPECT_TRUE(capture.lines().empty());
  engine::Log::DeliverQueued();
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "from a worker"), 1);
}
