#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

constexpr const char* kCaFilePrefix = "CA file: ";

// Waits for the child to end, at most `bound`; false while it still runs. `status` is its wait
// status, -1 (not an exit) when it cannot be had.
bool ReapWithin(pid_t pid, std::chrono::milliseconds bound, int& status) {
  const auto until = std::chrono::steady_clock::now() + bound;
  for (;;) {
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return true;
    if (ended < 0 && errno != EINTR) {
      status = -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

ServerProcess::ServerProcess(std::filesystem::path program, std::filesystem::path folder)
    : program_(std::move(program)), folder_(std::move(folder)) {}

ServerProcess::~ServerProcess() { Stop(); }

bool ServerProcess::Start(std::string& error, std::chrono::seconds guard) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    error = "no pipe for the server's output";
    return false;
  }
  // Started in its own folder with a relative data folder: the paths it prints must hold from
  // the test's folder, as from any client started elsewhere. Between fork and exec only calls
  // safe in a forked child of a threaded process; the child is told to stop when this process
  // ends, also by a crash or a kill, so no server outlives its test.
  const std::string programText = program_.string();
  const std::string logText = logFile().string();
  const char* argv[] = {programText.c_str(), "--data", "data", nullptr};
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ == 0) {
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(127);
    const int input = ::open("/dev/null", O_RDONLY);
    const int log = ::open(logText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || log < 0 || ::chdir(folder_.c_str()) != 0 || ::dup2(input, STDIN_FILENO) < 0 ||
        ::dup2(pipeEnds[1], STDOUT_FILENO) < 0 || ::dup2(log, STDERR_FILENO) < 0)
      ::_exit(127);
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  const int forkError = errno;
  ::close(pipeEnds[1]);
  output_ = pipeEnds[0];
  if (pid_ < 0) {
    error = "hamster-server could not be started: " + std::generic_category().message(forkError);
    return false;
  }

  std::string printed;
  std::vector<std::string> lines;
  const auto until = std::chrono::steady_clock::now() + guard;
  while (lines.size() < 2) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd wait{output_, POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&wait, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      error = "hamster-server printed no base URL and CA file within " + std::to_string(guard.count()) +
              " s; it printed \"" + printed + "\"" + LogTail();
      return false;
    }
    char chunk[512];
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = "hamster-server (" + programText + ") ended before printing its base URL and CA file; it printed \"" +
              printed + "\"" + LogTail();
      return false;
    }
    printed.append(chunk, static_cast<size_t>(got));
    lines.clear();
    for (size_t from = 0, end; (end = printed.find('\n', from)) != std::string::npos; from = end + 1)
      lines.push_back(printed.substr(from, end - from));
  }
  if (lines[0].rfind("https://", 0) != 0 || lines[1].rfind(kCaFilePrefix, 0) != 0) {
    error = "hamster-server printed \"" + printed + "\", not its base URL and then \"" + kCaFilePrefix + "…\"";
    return false;
  }
  baseUrl_ = lines[0];
  caFile_ = lines[1].substr(std::string_view(kCaFilePrefix).size());
  return true;
}

bool ServerProcess::Stop() {
  if (output_ >= 0) {
    ::close(output_);
    output_ = -1;
  }
  if (pid_ <= 0) return false;
  int status = 0;
  ::kill(pid_, SIGTERM);
  if (!ReapWithin(pid_, std::chrono::seconds(30), status)) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status = -1;
  }
  pid_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ServerProcess::LogTail() const {
  std::ifstream log(logFile());
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  constexpr size_t kTail = 2000;
  if (text.size() > kTail) text.erase(0, text.size() - kTail);
  return text.empty() ? "" : "; its log ends:\n" + text;
}

}  // namespace testsupport
