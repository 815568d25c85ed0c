#pragma once
// The local game server: plays the maker's server on loopback for tests and offline play. HTTPS
// (or plain HTTP when asked) with a certificate made at first start, its own SQLite database, and
// the route table of GameRoutes (plus TestRoutes when asked). Its accept loop and handlers run on
// threads of its own, a pool of WorkerCount() workers; Start and Stop are called from one thread,
// the owner's.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/RequestJournal.h"
#include "server/RouteTable.h"
#include "server/ServerDatabase.h"
#include "server/StopSignal.h"

namespace httplib {
class Server;
}

namespace server {

struct GameServerOptions {
  std::filesystem::path dataDir;  // certificates and "server.db"; created when missing
  std::string host = "127.0.0.1";
  int port = 0;  // 0: an ephemeral port
  bool tls = true;
  bool testRoutes = false;
  std::size_t maxBodyBytes = 8u << 20;
};

class GameServer {
 public:
  GameServer();
  ~GameServer();  // stops
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Adds a route before Start, beside the game's (a later Start keeps it).
  void AddRoute(std::string path, RouteTable::Handler handler);

  // Listens and returns the port; 0 when the server could not start (logged).
  int Start(const GameServerOptions& options);
  // Ends the waits of slow handlers, closes the listener, joins the server's threads.
  void Stop();

  bool running() const { return thread_.joinable(); }
  int port() const { return port_; }
  std::string BaseHost() const;  // "127.0.0.1:port"
  std::string BaseUrl() const;   // "https://" or "http://", then BaseHost()
  // The CA file a client must trust (WebRequest::SetCaFile); empty without TLS.
  const std::filesystem::path& CaFile() const { return caFile_; }
  ServerDatabase& database() { return db_; }
  // The latest requests the server was sent (every path, answered or not).
  RequestJournal& journal() { return journal_; }

  // Workers that serve connections: four a core, at least 16 and at most 128.
  static std::size_t WorkerCount();
  static constexpr int kIdleAcceptSeconds = 30;
  static constexpr int kBacklog = 512;

 private:
  int Fail();

  std::vector<std::pair<std::string, RouteTable::Handler>> extraRoutes_;
  RouteTable routes_;
  ServerDatabase db_;
  RequestJournal journal_;
  StopSignal stop_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  GameServerOptions options_;
  std::filesystem::path caFile_;
  int port_ = 0;
  int listenSocket_ = -1;  // set while binding
};

}  // namespace server
