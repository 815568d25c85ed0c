#include "app/AppOptions.h"

#include <charconv>
#include <cstdint>

#include "engine/Clock.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* AppUsage() {
  return "usage: hamster [--headless] [--frames N] [--seed S] [--data-dir D] [--server URL] [--input FILE]\n"
         "               [--clock \"yyyy-MM-dd HH:mm:ss\"] [--dev] [--autoplay] [--help]\n"
         "  --headless     no window; every frame is 1/60 s and the wall clock follows the frames\n"
         "  --frames N     stop after N frames (0, the default: run until the game quits)\n"
         "  --seed S       seed of the random source: any 32-bit value (-2147483648 to 4294967295)\n"
         "  --data-dir D   the app data folder (settings in D/files, databases in D/DB, the local server in D/server)\n"
         "  --server URL   the game server; without it a local server is started on loopback\n"
         "  --input FILE   touches, drags, keys, pause and resume at frame numbers\n"
         "  --clock TIME   headless: the local wall-clock time the run starts at\n"
         "  --dev          a development build's logging\n"
         "  --autoplay     a scripted player taps through the game\n";
}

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
    auto text = [&](const char* what, std::string& out) {
      const std::string* v = value(what);
      if (v && v->empty()) error = a + " needs " + what;
      if (!v || v->empty()) return false;
      out = *v;
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      const std::string* v = value("a frame count");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, o.frames) || o.frames < 0) {
        error = "--frames needs a frame count, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      // Any 32-bit value: a negative seed stands for the same bits as its unsigned twin.
      int64_t seed = 0;
      if (!ParseNumber(*v, seed) || seed < INT32_MIN || seed > UINT32_MAX) {
        error = "--seed needs a whole number from -2147483648 to 4294967295, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--data-dir") {
      if (!text("a folder", o.dataDir)) return std::nullopt;
    } else if (a == "--server") {
      if (!text("a server address", o.server)) return std::nullopt;
    } else if (a == "--input") {
      if (!text("a file", o.input)) return std::nullopt;
    } else if (a == "--clock") {
      if (!text("a date and time", o.clock)) return std::nullopt;
      engine::DateTime parsed;
      if (!engine::DateTime::TryParse(o.clock, parsed)) {
        error = "--clock needs a date and time like \"2026-01-01 09:00:00\", not \"" + o.clock + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
