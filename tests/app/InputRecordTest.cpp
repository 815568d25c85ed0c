// The input record: every input the queue is given, written as input-file lines that read back
// as the same inputs on the same frames; and a recorded run of the scripted player, replayed from
// a fresh data folder without it, plays the same game.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/InputQueue.h"
#include "engine/Input.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(InputRecord, WritesLinesThatReadBackAsTheSameInputs) {
  app::InputQueue queue;
  std::vector<std::string> lines;
  queue.Record([&lines](const std::string& line) { lines.push_back(line); });
  queue.Tap(12, {320.25f, 567.123456f});
  queue.Drag(40, {0.1f, 1135.9f}, {639.99f, 3.0e-3f}, 1);
  queue.Key(50, engine::KeyCode::Escape);
  queue.Text(60, "はむ house 2");
  queue.Pause(70);
  queue.Resume(80);
  queue.Purchase(85, true);
  queue.Purchase(86, false);
  queue.Tap(13, {1, 2});  // out of frame order: the lines keep the order the inputs came in
  EXPECT_EQ(lines, (std::vector<std::string>{"12 tap 320.25 567.1235", "40 drag 0.1 1135.9 639.99 0.003 1",
                                             "50 key Escape", "60 text はむ house 2", "70 pause", "80 resume",
                                             "85 purchase confirm", "86 purchase cancel", "13 tap 1 2"}));

  // Read back and recorded again, the lines come out the same: no coordinate lost a bit.
  app::InputQueue replay;
  std::vector<std::string> again;
  replay.Record([&again](const std::string& line) { again.push_back(line); });
  std::string error;
  ASSERT_TRUE(replay.Parse(Joined(lines), error)) << error;
  EXPECT_EQ(again, lines);

  // What no line can hold is left out with a comment and a warning, and still typed.
  testsupport::LogCapture log;
  queue.Text(90, "#1 ");
  queue.Key(91, engine::KeyCode::A);
  EXPECT_EQ(lines.at(9).rfind("# 90: typed text left out", 0), 0u) << lines.at(9);
  EXPECT_EQ(lines.at(10).rfind("# 91: key 97 left out", 0), 0u) << lines.at(10);
  EXPECT_TRUE(log.Contains("input record: typed text on frame 90 left out"));
  queue.Apply(90);
  engine::Input::BeginFrame();
  EXPECT_EQ(engine::Input::inputString(), "#1 ");
  engine::Input::Reset();
}

// What a run shows from outside: its status lines (each scene change with lives, coins and
// diamonds) and the stars and coins of the record at its end.
struct RunShown {
  std::vector<std::string> lines;
  std::string record;
};

void ShowStatusLines(testsupport::GameRun& game, RunShown& shown) {
  game.session().report = [&shown](const std::string& line) {
    if (line.rfind("frame ", 0) == 0) shown.lines.push_back(line);
  };
}

void ShowRecord(RunShown& shown) {
  const SaveData::Data* data = SaveData::LiveData();
  ASSERT_NE(data, nullptr);
  shown.record = "coins " + std::to_string(data->coinNum) + ", stars";
  for (const auto& stars : data->stageStars) shown.record += " " + std::to_string(stars);
}

// The scripted player through the cage's welcome and the first stage, back on the map, with its
// inputs recorded; then the record replayed from a fresh data folder without the scripted player,
// once at full speed and once with real-time pauses between the frames (a busy machine): each
// replay shows what the recorded run showed, frame for frame.
TEST(InputRecord, ARecordedScriptedRunReplaysTheSameAtAnySpeed) {
  std::vector<std::string> record;
  RunShown recorded;
  int frames = 0;
  {
    testsupport::GameRun::Options options;
    options.autoplay = true;
    testsupport::GameRun game(options);
    ASSERT_TRUE(game.Start());
    game.session().inputs().Record([&record](const std::string& line) { record.push_back(line); });
    bool cleared = false;
    game.session().report = [&](const std::string& line) {
      if (line.rfind("frame ", 0) == 0) recorded.lines.push_back(line);
      if (line.rfind("stage 1 cleared", 0) == 0) cleared = true;
    };
    ASSERT_TRUE(game.StepUntil([&] { return cleared && game.ActiveScene() == "StageSelect000"; }, 4000))
        << game.ActiveScene();
    game.Step(60);
    frames = game.session().frame();
    ShowRecord(recorded);
  }
  ASSERT_GT(record.size(), 20u);

  for (const bool busyMachine : {false, true}) {
    SCOPED_TRACE(busyMachine ? "with real-time pauses" : "at full speed");
    RunShown replayed;
    testsupport::GameRun game;
    ASSERT_TRUE(game.Start());
    std::string error;
    ASSERT_TRUE(game.session().inputs().Parse(Joined(record), error)) << error;
    ShowStatusLines(game, replayed);
    for (int frame = 0; frame < frames; ++frame) {
      game.Step();
      // A pause of up to 9 ms, longer at the start: more than the ads' five-second start-up wait
      // passes in real time while the game's clock moves a few seconds.
      if (busyMachine) std::this_thread::sleep_for(std::chrono::milliseconds(frame < 600 ? 9 : frame % 3));
    }
    ShowRecord(replayed);
    EXPECT_EQ(replayed.lines, recorded.lines);
    EXPECT_EQ(replayed.record, recorded.record);
  }
}

}  // namespace
