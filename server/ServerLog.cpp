/*
 * Queues log lines from several threads under one mutex and later writes them out on the thread
 * that drains them; once the queue is full, Push only counts.
 */
#include "server/ServerLog.h"

#include <mutex>
#include <utility>
#include <vector>

namespace server {
namespace {

struct Waiting {
  std::mutex mutex;
  std::vector<engine::LogLine> lines;
  std::size_t dropped = 0;
};

Waiting& waiting() {
  static Waiting w;
  return w;
}

}  // namespace

void ServerLog::Push(engine::LogType type, std::string text) {
  Waiting& w = waiting();
  std::lock_guard lock(w.mutex);
  if (w.lines.size() >= kMaxWaiting) {
    ++w.dropped;
    return;
  }
  w.lines.push_back(engine::LogLine{type, std::move(text), {}});
}

void ServerLog::Drain() {
  std::vector<engine::LogLine> lines;
  std::size_t dropped = 0;
  {
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    // Taken out under the lock but written after it is released, so threads in Push do not wait
    // for the log.
    lines.swap(w.lines);
    std::swap(dropped, w.dropped);
  }
  for (const auto& line : lines) engine::Log::Write(line.type, line.text);
  if (dropped > 0) engine::Log::Warning("server: " + std::to_string(dropped) + " log lines were dropped");
}

}  // namespace server
