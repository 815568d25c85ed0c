#include "server/GameServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "server/GameRoutes.h"
#include "server/ServerCertificates.h"
#include "engine/Log.h"
#include "engine/text/Utf8.h"
#include "server/TestRoutes.h"

namespace server {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";

// Outside text is made valid UTF-8 here, before any handler stores or echoes it: each invalid
// sequence becomes U+FFFD.
void addRepairedFields(const engine::WebForm& parsed, engine::WebForm& form) {
  for (const auto& field : parsed.fields()) {
    form.AddField(engine::text::Utf8::Repaired(field.name), engine::text::Utf8::Repaired(field.value));
  }
}

Request toRequest(const httplib::Request& in) {
  Request request;
  request.method = in.method;
  request.path = engine::text::Utf8::Repaired(in.path);
  request.contentType = in.get_header_value("Content-Type");
  // Fields keep the order they were sent in: parsed from the raw query and body, since the
  // library's own parameter map sorts them by name.
  std::size_t query = in.target.find('?');
  if (query != std::string::npos)
    addRepairedFields(engine::WebForm::Parse(std::string_view(in.target).substr(query + 1)), request.form);
  if (request.contentType.starts_with(kFormType)) addRepairedFields(engine::WebForm::Parse(in.body), request.form);
  return request;
}

void send(Reply reply, httplib::Response& out) {
  out.status = reply.status;
  if (!reply.location.empty()) out.set_header("Location", reply.location);
  auto body = std::make_shared<std::string>(std::move(reply.body));
  switch (reply.delivery) {
    case Reply::Delivery::Whole: out.set_content(*body, reply.contentType.c_str()); break;
    case Reply::Delivery::Chunked:
      out.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
        std::size_t piece = std::min<std::size_t>(64 * 1024, body->size() - offset);
        if (piece > 0) return sink.write(body->data() + offset, piece);
        sink.done();
        return true;
      });
      break;
    case Reply::Delivery::Trickle:
      out.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= body->size()) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        return sink.write(body->data() + offset, 1);
      });
      break;
    case Reply::Delivery::CutShort:
      out.set_content_provider(body->size(), reply.contentType,
                               [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset == 0) sink.write(body->data(), body->size() / 2);
                                 return false;  // the library then drops the connection
                               });
      break;
  }
}

}  // namespace

GameServer::GameServer() = default;

GameServer::~GameServer() { Stop(); }

void GameServer::AddRoute(std::string path, RouteTable::Handler handler) {
  if (running()) {
    engine::Log::Warning("server: routes can be added only before Start; " + path + " is ignored");
    return;
  }
  extraRoutes_.emplace_back(std::move(path), std::move(handler));
}

std::size_t GameServer::WorkerCount() {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(4 * cores, 16, 128);
}

int GameServer::Fail() {
  http_.reset();
  db_.Close();
  caFile_.clear();
  port_ = 0;
  engine::Log::DeliverQueued();
  return 0;
}

int GameServer::Start(const GameServerOptions& options) {
  if (running()) {
    engine::Log::Warning("server: already running on " + BaseHost());
    engine::Log::DeliverQueued();
    return port_;
  }
  options_ = options;
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || options.dataDir.empty()) {
    engine::Log::Error("server: cannot use the data folder \"" + options.dataDir.string() + "\"");
    return Fail();
  }
  if (options.tls) {
    auto files = ServerCertificates::Ensure(options.dataDir);
    if (!files) return Fail();
    auto tls = std::make_unique<httplib::SSLServer>(files->certificate.c_str(), files->privateKey.c_str());
    if (!tls->is_valid()) {
      engine::Log::Error("server: the TLS certificate in " + options.dataDir.string() + " cannot be used");
      return Fail();
    }
    caFile_ = files->caFile;
    http_ = std::move(tls);
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  if (!db_.Open(options.dataDir / "server.db")) return Fail();

  routes_ = RouteTable{};
  GameRoutes::Add(routes_, db_);
  if (options.testRoutes) TestRoutes::Add(routes_, stop_);
  for (const auto& [path, handler] : extraRoutes_) routes_.Add(path, handler);
  stop_.Reset();

  // Time limits, so that no client holds a worker for long: a kept-alive connection is closed
  // after 1 s without a request or after its 5th, and each read or write waits at most 5 s.
  http_->set_keep_alive_timeout(1);
  http_->set_keep_alive_max_count(5);
  http_->set_read_timeout(5);
  http_->set_write_timeout(5);
  http_->set_payload_max_length(options.maxBodyBytes);
  // Replies go out in several writes (headers, body): without this each waits for a delayed ACK.
  http_->set_tcp_nodelay(true);
  const std::size_t workers = WorkerCount();
  http_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  // The library's default also sets SO_REUSEPORT, which would let a second server share the port
  // unnoticed; a port in use must fail the start instead. A connection that sends nothing is not
  // accepted (so takes no worker) until its first bytes come or kIdleAcceptSeconds pass.
  listenSocket_ = -1;
  http_->set_socket_options([this](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    int idle = kIdleAcceptSeconds;
    setsockopt(sock, IPPROTO_TCP, TCP_DEFER_ACCEPT, &idle, sizeof idle);
    listenSocket_ = sock;
  });
  auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    Request request = toRequest(in);
    RequestJournal::Entry entry{request.path, {}};
    for (const auto& field : request.form.fields()) entry.fields.emplace_back(field.name, field.value);
    journal_.Record(std::move(entry));
    send(routes_.Dispatch(request), out);
  };
  http_->Get(".*", serve);
  http_->Post(".*", serve);

  int port = options.port == 0 ? http_->bind_to_any_port(options.host)
                               : (http_->bind_to_port(options.host, options.port) ? options.port : -1);
  if (port <= 0) {
    engine::Log::Error("server: cannot listen on " + options.host + ":" + std::to_string(options.port));
    return Fail();
  }
  // The library listens with a backlog of 5: a burst of clients would wait out SYN retries.
  if (listenSocket_ >= 0) ::listen(listenSocket_, kBacklog);
  port_ = port;
  thread_ = std::thread([http = http_.get()] { http->listen_after_bind(); });
  // Stop only ends a loop that has begun: wait for it (the socket already takes connections).
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!http_->is_running() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  engine::Log::Info("server: listening on " + BaseUrl() + (options.testRoutes ? " with the test routes" : ""));
  engine::Log::DeliverQueued();
  return port_;
}

void GameServer::Stop() {
  if (!running()) return;
  stop_.Raise();
  http_->stop();
  thread_.join();
  http_.reset();
  db_.Close();
  engine::Log::Info("server: stopped listening on " + BaseHost());
  port_ = 0;
  engine::Log::DeliverQueued();
}

std::string GameServer::BaseHost() const { return options_.host + ":" + std::to_string(port_); }

std::string GameServer::BaseUrl() const { return (options_.tls ? "https://" : "http://") + BaseHost(); }


}  // namespace server
