// The hamster executable's command line: a bad option or an unreadable input file gives one line
// and exit status 2; a headless run's local server keeps the run's clock; a run plays on a
// hamster-server started by hand through the CA file that server printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/ImageCodec.h"
#include "tests/support/ServerProcess.h"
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
  for (const char* option :
       {"--headless", "--frames", "--seed", "--data-dir", "--server", "--ca-file", "--input", "--dev", "--autoplay"})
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

// `hamster --server URL --ca-file FILE` with what a hamster-server started by hand printed: the
// certificate is trusted and the server answers the start-up's requests.
TEST(Executable, PlaysOnAHamsterServerStartedByHand) {
  testsupport::TempDir serverFolder;
  testsupport::ServerProcess server(HAMSTER_SERVER_EXECUTABLE, serverFolder.path());
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  testsupport::TempDir data;
  const Outcome outcome = RunHamster("--headless --frames 300 --dev --server " + server.baseUrl() + " --ca-file " +
                                     server.caFile() + " --data-dir " + data.path().string());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find("certificate"), std::string::npos) << outcome.output;
  EXPECT_TRUE(server.Stop());
  std::ifstream logFile(server.logFile());
  const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  for (const char* line : {"POST /user/loadUserStatusJoin", "POST /user/updateUserStatus"})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
}

// --shot writes what the screen shows after its frame, shrunk by --shot-scale; a file that cannot
// be written is reported and the run goes on.
TEST(Executable, AHeadlessRunWritesTheScreenPicturesItWasAskedFor) {
  testsupport::TempDir data;
  const std::string picture = (data.path() / "title.png").string();
  const Outcome outcome = RunHamster("--headless --frames 120 --shot 100:" + picture +
                                     " --shot 110:/nonexistent/folder/x.png --shot-scale 2 --data-dir " +
                                     data.path().string());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("shot: frame 100 written to " + picture), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("shot: frame 110 not written: cannot write /nonexistent/folder/x.png"),
            std::string::npos)
      << outcome.output;
  FILE* file = std::fopen(picture.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::vector<uint8_t> bytes;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  std::string error;
  const auto image = engine::ImageCodec::Decode(bytes, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 320);
  EXPECT_EQ(image->height, 568);
}

// --record writes the scripted player's inputs as an input file, headed by the options of its
// replay; the replay from a fresh data folder, without the scripted player, shows the same scenes
// on the same frames.
TEST(Executable, ARecordedRunReplaysFromItsInputFile) {
  testsupport::TempDir folder;
  const std::string record = (folder.path() / "inputs.txt").string();
  const std::string run = "--headless --frames 700 --seed 5 --clock \"2026-03-04 10:00:00\" --data-dir ";
  const Outcome recorded = RunHamster(run + (folder.path() / "a").string() + " --autoplay --record " + record);
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const Outcome replayed = RunHamster(run + (folder.path() / "b").string() + " --input " + record);
  ASSERT_EQ(replayed.status, 0) << replayed.output;

  auto sceneLines = [](const std::string& output) {
    std::vector<std::string> lines;
    for (size_t at = output.find("hamster: frame "); at != std::string::npos;
         at = output.find("hamster: frame ", at + 1))
      lines.push_back(output.substr(at, output.find('\n', at) - at));
    return lines;
  };
  EXPECT_GE(sceneLines(recorded.output).size(), 4u) << recorded.output;
  EXPECT_EQ(sceneLines(replayed.output), sceneLines(recorded.output));

  FILE* file = std::fopen(record.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::array<char, 256> heading{};
  ASSERT_NE(std::fgets(heading.data(), heading.size(), file), nullptr);
  std::fclose(file);
  EXPECT_NE(std::string(heading.data()).find("hamster --headless --seed 5 --clock \"2026-03-04 10:00:00\" --input"),
            std::string::npos)
      << heading.data();
}

}  // namespace
