#pragma once
// The server's log lines. They are written on the server's own threads, and the platform log
// belongs to the game's main thread, so lines wait here until the owner of the server drains them
// (GameServer::DrainLog, from its frame loop or its tests) into engine::Log on its own thread.

#include <string>

#include "engine/Log.h"

namespace server {

class ServerLog {
 public:
  static void Info(std::string text) { Push(engine::LogType::Log, std::move(text)); }
  static void Warning(std::string text) { Push(engine::LogType::Warning, std::move(text)); }
  static void Error(std::string text) { Push(engine::LogType::Error, std::move(text)); }
  static void Push(engine::LogType type, std::string text);

  // Writes the waiting lines through engine::Log, oldest first. Call on the game's main thread.
  static void Drain();

  static constexpr std::size_t kMaxWaiting = 10000;  // beyond this, lines are counted and dropped
};

}  // namespace server
