#pragma once
// The server's endpoints: a table from path to handler. A handler gets the request's form fields
// in the order they were sent (names may repeat) and returns the reply, normally a JSON object.
// Each endpoint family adds its paths from its own file (see GameRoutes.h).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"

namespace server {

struct Request {
  std::string method;  // "GET" or "POST"
  std::string path;
  std::string contentType;
  engine::WebForm form;  // the query's fields, then the body's

  // The first field with that name, or nothing.
  const std::string* Field(std::string_view name) const;
  std::string FieldOr(std::string_view name, std::string fallback) const;
};

struct Reply {
  // How the body goes out. CutShort announces the whole length, sends half and drops the
  // connection: a fault mode for tests.
  // Trickle sends one byte every 250 ms (a link that never quite stalls).
  enum class Delivery { Whole, Chunked, CutShort, Trickle };

  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::string location;  // sent as "Location" with a redirect status
  Delivery delivery = Delivery::Whole;

  // Invalid UTF-8 in texts is replaced, never thrown over.
  static Reply Json(const nlohmann::json& value, int status = 200);
  static Reply Text(std::string body, std::string contentType = "text/plain; charset=utf-8", int status = 200);
};

class RouteTable {
 public:
  using Handler = std::function<Reply(const Request&)>;

  // A path added again replaces the earlier handler, with a warning.
  void Add(std::string path, Handler handler);
  bool Has(std::string_view path) const;

  // Runs the path's handler: 404 for an unknown path, 500 when the handler throws. Logs one line
  // per request, with secrets masked.
  Reply Dispatch(const Request& request) const;

 private:
  std::map<std::string, Handler, std::less<>> routes_;
};

}  // namespace server
