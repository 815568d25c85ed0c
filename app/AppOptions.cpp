#include "app/AppOptions.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frames") {
      const std::string* v = value("a frame count");
      if (!v || !ParseNumber(*v, o.frames) || o.frames < 0) {
        if (error.empty()) error = "--frames needs a frame count, not " + *v;
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v || !ParseNumber(*v, o.seed)) {
        if (error.empty()) error = "--seed needs a number, not " + *v;
        return std::nullopt;
      }
    } else if (a == "--app-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.appDir = *v;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
