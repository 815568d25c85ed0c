/*
 * Registers handlers whose replies are fixed or shaped by the request's form fields. The handlers
 * build a Reply and, where the sending itself is under test, set its delivery mode. The slow
 * handler alone keeps something between calls, a reference to the stop signal, which must
 * therefore outlive the routes.
 */
#include "server/TestRoutes.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace server {
namespace {

// The field as a whole number within [low, high], or the fallback when it is missing or no number.
long numberField(const Request& request, std::string_view name, long fallback, long low, long high) {
  const std::string* text = request.Field(name);
  if (text == nullptr) return fallback;
  long value = 0;
  // The whole text must be a number: "12a", " 12" or a value too large for a long gives the
  // fallback. A number that reads but lies outside the range is moved to the nearer limit instead.
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc{} || end != text->data() + text->size()) return fallback;
  return std::clamp(value, low, high);
}

Reply echo(const Request& request) {
  nlohmann::json fields = nlohmann::json::array();
  // An array of pairs, not an object, so that order and repeated names survive.
  for (const auto& field : request.form.fields()) fields.push_back({{"name", field.name}, {"value", field.value}});
  return Reply::Json({{"method", request.method}, {"contentType", request.contentType}, {"fields", fields}});
}

Reply errorPage(const Request& request) {
  // A code of 200 becomes 400, and one that is no number becomes 500.
  int code = static_cast<int>(numberField(request, "code", 500, 400, 599));
  std::string page = "<html><head><title>Error " + std::to_string(code) + "</title></head><body><h1>" +
                     std::to_string(code) + "</h1></body></html>";
  return Reply::Text(page, "text/html; charset=utf-8", code);
}

Reply big(const Request& request) {
  // 64L << 20 is 67108864 bytes, the cap on what one request can make the server allocate here.
  long bytes = numberField(request, "bytes", 0, 0, 64L << 20);
  Reply reply = Reply::Text(std::string(static_cast<std::size_t>(bytes), 'x'));
  if (request.FieldOr("chunked", "") == "1") reply.delivery = Reply::Delivery::Chunked;
  return reply;
}

Reply redirect(const Request& request) {
  long hops = numberField(request, "hops", 0, 0, 100);
  if (hops == 0) return Reply::Json({{"redirected", true}});
  Reply reply = Reply::Text("", "text/plain; charset=utf-8", 302);
  // Each reply lowers the count: hops=2 leads to hops=1, then to hops=0, which answers with JSON
  // after two redirects.
  reply.location = "/test/redirect?hops=" + std::to_string(hops - 1);
  return reply;
}

}  // namespace

void TestRoutes::Add(RouteTable& routes, StopSignal& stop) {
  routes.Add("/test/echo", echo);
  // Answers the form's "body" as a JSON reply, so a test can script any reply shape.
  routes.Add("/test/json",
             [](const Request& request) { return Reply::Text(request.FieldOr("body", "{}"), "application/json"); });
  routes.Add("/test/text", [](const Request&) { return Reply::Text("this is plain text, not JSON"); });
  routes.Add("/test/array", [](const Request&) { return Reply::Text("[{\"a\":1},{\"a\":2}]", "application/json"); });
  routes.Add("/test/leadingSpace", [](const Request&) { return Reply::Text(" {\"eof\":true}", "application/json"); });
  routes.Add("/test/empty", [](const Request&) { return Reply::Text("", "application/json"); });
  routes.Add("/test/status", errorPage);
  routes.Add("/test/slow", [&stop](const Request& request) {
    long delay = numberField(request, "delay_ms", 1000, 0, 60000);
    // Wait returns false once the signal is raised, so a stopping server need not sit out a delay
    // of up to a minute.
    if (!stop.Wait(std::chrono::milliseconds(delay))) return Reply::Text("stopping", "text/plain; charset=utf-8", 503);
    return Reply::Json({{"delayed_ms", delay}});
  });
  routes.Add("/test/cut", [](const Request&) {
    // The full text is valid in form and 1011 bytes long, nearly all of it digits, so a cut
    // halfway falls inside the number.
    Reply reply = Reply::Text("{\"list\":[" + std::string(1000, '1') + "]}", "application/json");
    reply.delivery = Reply::Delivery::CutShort;
    return reply;
  });
  routes.Add("/test/big", big);
  routes.Add("/test/trickle", [](const Request&) {
    Reply reply = Reply::Text("{\"list\":[" + std::string(200, '1') + "]}", "application/json");
    // The body is a complete one; just the way it is sent differs.
    reply.delivery = Reply::Delivery::Trickle;
    return reply;
  });
  routes.Add("/test/redirect", redirect);
}

}  // namespace server
