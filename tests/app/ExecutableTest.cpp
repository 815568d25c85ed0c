// The hamster executable's command line: a bad option or an unreadable input file gives one line
// and exit status 2; a headless run's local server keeps the run's clock.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome RunHamster(const std::string& args) {
  Outcome outcome;
  const std::string command = std::string(HAMSTER_EXECUTABLE) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) outcome.output += buffer.data();
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Executable, RefusesBadCommandLinesWithOneLineAndStatusTwo) {
  for (const char* args : {"--bogus", "--frames", "--input /nonexistent/inputs.txt"}) {
    const Outcome outcome = RunHamster(args);
    EXPECT_EQ(outcome.status, 2) << args;
    EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    EXPECT_EQ(outcome.output.rfind("hamster: ", 0), 0u) << outcome.output;
  }
}

TEST(Executable, HelpListsTheOptions) {
  const Outcome outcome = RunHamster("--help");
  EXPECT_EQ(outcome.status, 0);
  for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--server", "--input", "--dev", "--autoplay"})
    EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
}

// The server's replies carry its time: in a headless run it is the game's clock, started at
// --clock and moved by the frames, so the server's day is the player's day.
TEST(Executable, AHeadlessRunsServerKeepsTheRunsClock) {
  testsupport::TempDir data;
  const Outcome outcome =
      RunHamster("--headless --frames 200 --dev --clock \"2025-06-30 23:59:58\" --data-dir " + data.path().string());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  const size_t reply = outcome.output.find("\"serverDateTime\":\"");
  ASSERT_NE(reply, std::string::npos) << outcome.output;
  const std::string time = outcome.output.substr(reply + 18, 19);
  EXPECT_TRUE(time.rfind("2025-06-30 23:59:5", 0) == 0 || time.rfind("2025-07-01 00:00:0", 0) == 0) << time;
}

}  // namespace
