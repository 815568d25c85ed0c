#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Sink {
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  std::atomic<bool> echo{true};
  bool writing = false;
  std::thread::id mainThread = std::this_thread::get_id();
  std::mutex queueLock;
  std::vector<LogLine> queued;  // lines from other threads, not yet delivered
};

Sink& sink() {
  static Sink s;
  return s;
}

const char* label(LogType type) {
  switch (type) {
    case LogType::Log: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text, std::string_view where) { Write(LogType::Exception, text, where); }

namespace {

void Deliver(Sink& s, const LogLine& line) {
  // A listener that logs would recurse forever; its own lines reach only standard error.
  if (s.writing) return;
  s.writing = true;
  auto listeners = s.listeners;  // a listener may add or remove listeners
  for (auto& [id, listener] : listeners) {
    try {
      listener(line);
    } catch (...) {
      std::fprintf(stderr, "[error] a log listener threw\n");
    }
  }
  s.writing = false;
}

}  // namespace

void Log::Write(LogType type, std::string_view raw, std::string_view stack) {
  Sink& s = sink();
  // Lines often quote outside text (a server reply, a stored value): invalid UTF-8 in it is
  // replaced, so the log and its listeners only ever see valid text.
  const std::string text = text::Utf8::Repaired(raw);
  if (s.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", label(type), static_cast<int>(text.size()), text.data());
  }
  LogLine line{type, text, text::Utf8::Repaired(stack)};
  if (std::this_thread::get_id() != s.mainThread) {
    std::lock_guard lock(s.queueLock);
    s.queued.push_back(std::move(line));
    return;
  }
  DeliverQueued();
  Deliver(s, line);
}

void Log::DeliverQueued() {
  Sink& s = sink();
  if (std::this_thread::get_id() != s.mainThread) return;
  std::vector<LogLine> lines;
  {
    std::lock_guard lock(s.queueLock);
    lines.swap(s.queued);
  }
  for (const auto& line : lines) Deliver(s, line);
}

int Log::AddListener(Listener listener) {
  Sink& s = sink();
  s.listeners.emplace_back(s.nextId, std::move(listener));
  return s.nextId++;
}

void Log::RemoveListener(int id) {
  auto& l = sink().listeners;
  std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) { sink().echo = echo; }
bool Log::Echo() { return sink().echo; }

}  // namespace engine
