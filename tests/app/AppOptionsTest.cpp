/*
 * Checks the two text inputs of a run, the command-line options and the input file, by feeding
 * literal text to their parsers. A good parse is compared value by value; a refused one must
 * return false and leave its reason in the caller's error string. The option tests share no state,
 * while the input file test also goes through the static engine::Input, so it has to put that back
 * before it ends.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/InputQueue.h"
#include "engine/Input.h"

namespace {

TEST(AppOptions, ReadEveryOption) {
  std::string error;
  auto o = app::ParseAppOptions({"--headless", "--frames", "90", "--seed", "7", "--data-dir", "/tmp/h", "--server",
                                 "https://127.0.0.1:9", "--ca-file", "/tmp/h/ca.pem", "--input", "in.txt", "--clock",
                                 "2026-02-03 04:05:06", "--dev", "--autoplay", "--record", "out.txt"},
                                error);
  // ASSERT rather than EXPECT, because the lines below dereference the result and a refused parse
  // has none.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless && o->dev && o->autoplay);
  EXPECT_EQ(o->frames, 90);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "/tmp/h");
  EXPECT_EQ(o->server, "https://127.0.0.1:9");
  EXPECT_EQ(o->caFile, "/tmp/h/ca.pem");
  EXPECT_EQ(o->input, "in.txt");
  EXPECT_EQ(o->record, "out.txt");

  // Repeated --shot options add up in the order given. Only the first colon splits frame from
  // file, so "0:a:b.png" is frame 0 and file "a:b.png".
  auto shots =
      app::ParseAppOptions({"--shot", "120:title.png", "--shot", "0:a:b.png", "--shot-scale", "4", "--window"}, error);
  ASSERT_TRUE(shots) << error;
  EXPECT_EQ(shots->shots, (std::vector<app::ShotRequest>{{120, "title.png"}, {0, "a:b.png"}}));
  EXPECT_EQ(shots->shotScale, 4);
  EXPECT_TRUE(shots->window);
}

// A seed may be written signed or unsigned, and a negative one wraps modulo 2^32: -3 becomes
// 4294967296 - 3 = 4294967293. The cases include both ends of the accepted range, -2147483648 and
// 4294967295.
TEST(AppOptions, TakeAnyThirtyTwoBitSeed) {
  struct Case {
    const char* text;
    uint32_t seed;
  };
  for (const Case c :
       {Case{"0", 0u}, Case{"-3", 4294967293u}, Case{"-2147483648", 2147483648u}, Case{"4294967295", 4294967295u}}) {
    std::string error;
    auto o = app::ParseAppOptions({"--seed", c.text}, error);
    ASSERT_TRUE(o) << c.text << ": " << error;
    EXPECT_EQ(o->seed, c.seed) << c.text;
  }
}

TEST(AppOptions, RefuseBadOptionsWithOneReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // Each reason is the expected start of the message, so a case may leave out the tail that quotes
  // the bad value. The refused seeds 4294967296 and -2147483649 lie one step outside the range.
  const Case cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--frames"}, "--frames needs a frame count"},
      {{"--frames", "-3"}, "--frames needs a frame count, not \"-3\""},
      {{"--frames", "12x"}, "--frames needs a frame count, not \"12x\""},
      {{"--seed", "many"}, "--seed needs a whole number from -2147483648 to 4294967295, not \"many\""},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--seed", "-2147483649"}, "--seed needs a whole number"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--clock", "tomorrow"}, "--clock needs a date and time"},
      {{"--app-dir", "/tmp"}, "unknown option --app-dir"},
      {{"--shot", "title.png"}, "--shot needs a frame and a file like 120:title.png, not \"title.png\""},
      {{"--shot", "12:"}, "--shot needs a frame and a file"},
      {{"--shot", "-1:a.png"}, "--shot needs a frame and a file"},
      {{"--shot-scale", "9"}, "--shot-scale needs a factor from 1 to 8, not \"9\""},
      {{"--window", "--headless"}, "--window and --headless exclude each other"},
      {{"--ca-file", "/tmp/ca.pem"}, "--ca-file needs --server"},
      {{"--record", "out.txt", "--autoplay"}, "--record needs --headless"},
      {{"--headless", "--record", ""}, "--record needs a file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(app::ParseAppOptions(c.args, error)) << c.args[0];
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(InputFile, ReadsInputsAndNamesTheBadLine) {
  app::InputQueue queue;
  std::string error;
  // Comments, blank lines and leading spaces are skipped, and the two spaces after the last text
  // are dropped.
  ASSERT_TRUE(
      queue.Parse("# the title\n  120 tap 320 568\n200 drag 10 10 110 10 5 # a swipe\n\n300 key Escape\n"
                  "400 pause\n460 resume\n470 text はむ house  \n",
                  error))
      << error;
  EXPECT_TRUE(queue.Pending(460));
  EXPECT_EQ(queue.lastFrame(), 470);
  // The typed text is read only after Apply and then BeginFrame, in that order.
  queue.Apply(470);
  engine::Input::BeginFrame();
  EXPECT_EQ(engine::Input::inputString(), "はむ house") << "the text runs to the end of the line, spaces inside kept";
  // The input state is static and would otherwise carry over into later tests in the same process.
  engine::Input::Reset();

  const std::pair<const char*, const char*> bad[] = {
      {"tap 1 2", "line 1: a frame number must come first"},
      {"10 tap 1", "line 1: tap needs its numbers: x y"},
      {"10 drag 1 2 3", "line 1: drag needs its numbers"},
      {"10 drag 1 2 3 4 0", "line 1: drag needs its numbers"},
      {"10 key Hyper", "line 1: unknown key \"Hyper\""},
      {"\n-4 pause", "line 2: the frame number is negative"},
      {"10 jump", "line 1: unknown input \"jump\""},
      {"10 pause now", "line 1: unexpected \"now\""},
      {"10", "line 1: an input must follow the frame number"},
      {"10 text  ", "line 1: text needs the characters to type"},
      {"10 text \xE3\x81", "line 1: the text is not valid UTF-8"},
      {"10 purchase", "line 1: purchase needs confirm or cancel"},
      {"10 purchase buy", "line 1: purchase needs confirm or cancel"},
      {"10 purchase confirm twice", "line 1: unexpected \"twice\""},
  };
  for (const auto& [text, reason] : bad) {
    // A fresh queue for each case keeps one refused text from affecting the next.
    app::InputQueue other;
    EXPECT_FALSE(other.Parse(text, error)) << text;
    EXPECT_EQ(error.rfind(reason, 0), 0u) << error;
  }
  EXPECT_FALSE(queue.Load("/nonexistent/inputs.txt", error));
  EXPECT_EQ(error, "cannot read the input file /nonexistent/inputs.txt");
}

}  // namespace
