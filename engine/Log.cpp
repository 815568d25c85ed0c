#include "engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Sink {
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  bool echo = true;
  bool writing = false;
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

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  Sink& s = sink();
  if (s.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", label(type), static_cast<int>(text.size()), text.data());
  }
  // A listener that logs would recurse forever; its own lines reach only standard error.
  if (s.writing) return;
  s.writing = true;
  LogLine line{type, std::string(text), std::string(stack)};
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
