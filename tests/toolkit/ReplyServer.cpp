/*
 * Starts a local game server with two added test routes and points web requests and the endpoint
 * catalogue at it until destruction. The constructor adds the routes, starts the server, and only
 * then passes on its certificate file and host.
 */
#include "tests/toolkit/ReplyServer.h"

#include "engine/net/WebRequest.h"
#include "toolkit/json/URL.h"

namespace testsupport {

ReplyServer::ReplyServer() {
  server_.AddRoute("/test/reply", [](const server::Request& request) {
    // A request without a "body" field gets an empty text, still labelled as JSON.
    return server::Reply::Text(request.FieldOr("body", ""), "application/json");
  });
  server_.AddRoute("/test/fields", [](const server::Request& request) {
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& field : request.form.fields()) fields.push_back({{"name", field.name}, {"value", field.value}});
    return server::Reply::Json({{"eof", true}, {"error", ""}, {"method", request.method}, {"fields", fields}});
  });
  server_.Start({.dataDir = folder_.path() / "server", .testRoutes = true});
  engine::WebRequest::SetCaFile(server_.CaFile().string());
  Quillmarsh::Json::URL::SetServerHost(server_.BaseHost());
}

ReplyServer::~ReplyServer() {
  engine::WebRequest::ResetSettings();  // a fresh transport closes the idle connections
  server_.Stop();
}

std::string ReplyServer::Url(const std::string& path) { return Quillmarsh::Json::URL::AWSMain() + path; }

}  // namespace testsupport
