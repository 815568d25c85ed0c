/*
 * Logs lines of several types and checks which of them reach listeners, and in what form. Lines
 * logged on the test's own thread arrive inside the call, while a worker's line waits in a queue
 * until DeliverQueued runs.
 */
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
  // Only "outer" arrives: the line logged from inside a listener is not passed on to listeners,
  // which stops the endless loop.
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

TEST(Log, InvalidUtf8InALineIsReplacedSoEveryLineStaysValidText) {
  testsupport::LogCapture capture;
  const std::string reply = std::string("reply: {\"user_name\":\"") + "\xff\xfe" + "ab\xc3" + "\"}";
  engine::Log::Warning(reply);
  engine::Log::Exception("thrown", std::string("at \xed\xa0\x80"));
  ASSERT_EQ(capture.lines().size(), 2u);
  // Each byte that fits no sequence becomes its own U+FFFD: two for ff fe, and one for c3, which
  // the closing quote cannot continue.
  EXPECT_EQ(capture.lines()[0].text,
            "reply: {\"user_name\":\"\xEF\xBF\xBD\xEF\xBF\xBD"
            "ab\xEF\xBF\xBD\"}");
  EXPECT_EQ(capture.lines()[1].stack, "at \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}
