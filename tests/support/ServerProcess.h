#pragma once
// The hamster-server program run as a child process, as a player starts one by hand for two
// devices to share: on an ephemeral port, with a data folder of its own under `folder`. Start reads
// what the program prints (its base URL, then "CA file: …"); its log goes to a file beside the
// data. The child is stopped and reaped when this object goes, also when a test failed half-way,
// and told to stop when the test's process ends by a crash or a kill.
//
//   testsupport::TempDir folder;
//   testsupport::ServerProcess server(HAMSTER_SERVER_EXECUTABLE, folder.path());
//   std::string error;
//   ASSERT_TRUE(server.Start(error)) << error;
//   testsupport::GameRun game({.server = server.baseUrl(), .caFile = server.caFile()});

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace testsupport {

class ServerProcess {
 public:
  ServerProcess(std::filesystem::path program, std::filesystem::path folder);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts the program and waits for its two lines. `guard` is real time, a bound for a hung
  // child, not a timing goal; past it, or when the child ends first, false with `error` saying
  // what it printed and logged.
  bool Start(std::string& error, std::chrono::seconds guard = std::chrono::seconds(60));
  // Asks the child to stop (as an interrupt would) and reaps it; true when it ended of itself
  // with status 0. A child that does not end in time is killed.
  bool Stop();

  const std::string& baseUrl() const { return baseUrl_; }
  const std::string& caFile() const { return caFile_; }
  std::filesystem::path dataDir() const { return folder_ / "data"; }
  std::filesystem::path logFile() const { return folder_ / "hamster-server.log"; }

 private:
  std::string LogTail() const;

  std::filesystem::path program_;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int output_ = -1;  // the read end of the child's standard output
  std::string baseUrl_;
  std::string caFile_;
};

}  // namespace testsupport
