/*
 * Maps a path to its handler and turns the outcome, whatever it is, into a Reply. Dispatch looks
 * the path up, runs the handler, catches what it throws and logs one line; handlers read their
 * input through Field and FieldOr and build answers with Json and Text. The table has no lock of
 * its own, so routes should be added before requests are dispatched from other threads.
 */
#include "server/RouteTable.h"

#include <exception>
#include <utility>

#include "engine/net/LogMask.h"
#include "engine/Log.h"

namespace server {

const std::string* Request::Field(std::string_view name) const {
  for (const auto& field : form.fields()) {
    if (field.name == name) return &field.value;
  }
  return nullptr;
}

std::string Request::FieldOr(std::string_view name, std::string fallback) const {
  const std::string* value = Field(name);
  // The fallback stands in for a missing field alone; a field sent empty comes back as "".
  return value != nullptr ? *value : std::move(fallback);
}

Reply Reply::Json(const nlohmann::json& value, int status) {
  Reply reply;
  reply.status = status;
  // The default error handler would throw on invalid UTF-8; replace puts U+FFFD there instead.
  reply.body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return reply;
}

Reply Reply::Text(std::string body, std::string contentType, int status) {
  Reply reply;
  reply.status = status;
  reply.contentType = std::move(contentType);
  reply.body = std::move(body);
  return reply;
}

void RouteTable::Add(std::string path, Handler handler) {
  auto [entry, added] = routes_.insert_or_assign(std::move(path), std::move(handler));
  if (!added) engine::Log::Warning("server: the route " + entry->first + " was registered twice; the later one serves");
}

// The map's std::less<> compares a string_view directly, so no std::string is built for the
// lookup.
bool RouteTable::Has(std::string_view path) const { return routes_.find(path) != routes_.end(); }

Reply RouteTable::Dispatch(const Request& request) const {
  Reply reply;
  auto route = routes_.find(request.path);
  if (route == routes_.end()) {
    reply = Reply::Text("no such path", "text/plain; charset=utf-8", 404);
  } else {
    try {
      reply = route->second(request);
    } catch (const std::exception& e) {
      // The exception's text goes to the log, while the client gets a fixed message.
      engine::Log::Error("server: " + request.path + " failed: " + e.what());
      reply = Reply::Text("server error", "text/plain; charset=utf-8", 500);
    } catch (...) {
      engine::Log::Error("server: " + request.path + " failed");
      reply = Reply::Text("server error", "text/plain; charset=utf-8", 500);
    }
  }
  std::string line = "server: " + request.method + " " + request.path;
  if (!request.form.empty()) line += " " + engine::net::LogMask::Fields(request.form);
  line += " -> " + std::to_string(reply.status) + " (" + std::to_string(reply.body.size()) + " bytes)";
  // Logged after the handler, as the line needs its status and size; 400 and above become
  // warnings.
  engine::Log::Write(reply.status < 400 ? engine::LogType::Log : engine::LogType::Warning, line);
  return reply;
}

}  // namespace server
