/*
 * Turns the command-line words into an AppOptions, or into nothing plus one error sentence.
 * ParseAppOptions walks the list once from left to right; an option with a value also consumes the
 * word after it, and the first bad word ends the parse. Single values are checked as they are met,
 * while rules that concern two options wait until the whole list is read.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdint>

#include "engine/Clock.h"

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars stops at the first
// character it cannot use, so "12x" leaves end short of the text's end and is refused, as are an
// empty text, a leading space and a plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The pieces join into one string literal, so the caller must not free it. The seed range and the
// 1 to 8 of --shot-scale are checked in ParseAppOptions; change both places together.
const char* AppUsage() {
  return "usage: hamster [--headless] [--frames N] [--seed S] [--data-dir D] [--server URL [--ca-file FILE]]\n"
         "               [--input FILE] [--record FILE] [--clock \"yyyy-MM-dd HH:mm:ss\"] [--dev] [--autoplay] [--window]\n"
         "               [--shot FRAME:FILE.png]... [--shot-scale N] [--help]\n"
         "  --headless     no window; every frame is 1/60 s and the wall clock follows the frames\n"
         "  --frames N     stop after N frames (0, the default: run until the game quits)\n"
         "  --seed S       seed of the random source: any 32-bit value (-2147483648 to 4294967295)\n"
         "  --data-dir D   the app data folder (settings in D/files, databases in D/DB, the local server in D/server)\n"
         "  --server URL   the game server; without it a local server is started on loopback\n"
         "  --ca-file FILE with --server: trust the CA in FILE (the one hamster-server prints) for its certificate\n"
         "  --input FILE   touches, drags, keys, typed text, purchase-sheet answers, pause and resume at frame numbers\n"
         "  --record FILE  headless: writes the run's inputs (the input file's and the scripted player's) as\n"
         "                 an input file, which replays the run with the same --seed and --clock\n"
         "  --clock TIME   headless: the local wall-clock time the run starts at\n"
         "  --dev          a development build's logging\n"
         "  --autoplay     a scripted player taps through the game\n"
         "  --window       a desktop window at 60 frames a second: the mouse is the finger, Escape the back key\n"
         "  --shot F:FILE  writes what the screen shows after frame F as a PNG picture (may be given again)\n"
         "  --shot-scale N shrinks the pictures N times on each side (1 to 8; 1, the default, keeps 640 x 1136)\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop's own step then passes over it. The reference a stays
    // bound to the option, so later messages still name it. The next word is taken whatever it
    // looks like, which lets "--seed -5" through.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    auto text = [&](const char* what, std::string& out) {
      const std::string* v = value(what);
      // An empty value counts as a missing one: in AppOptions an empty string means the option was
      // not given, so storing it would silently select the default.
      if (v && v->empty()) error = a + " needs " + what;
      if (!v || v->empty()) return false;
      out = *v;
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--shot") {
      const std::string* v = value("a frame and a file (FRAME:FILE.png)");
      if (!v) return std::nullopt;
      const size_t colon = v->find(':');
      ShotRequest shot;
      // The first colon splits the value, so the file name may hold more of them: "120:a:b.png" is
      // frame 120 and file "a:b.png". "120:" fails for want of a file, and ":a.png" because an
      // empty frame is not a number.
      if (colon == std::string::npos || colon + 1 >= v->size() || !ParseNumber(v->substr(0, colon), shot.frame) ||
          shot.frame < 0) {
        error = "--shot needs a frame and a file like 120:title.png, not \"" + *v + "\"";
        return std::nullopt;
      }
      shot.file = v->substr(colon + 1);
      o.shots.push_back(std::move(shot));
    } else if (a == "--shot-scale") {
      const std::string* v = value("a factor");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, o.shotScale) || o.shotScale < 1 || o.shotScale > 8) {
        error = "--shot-scale needs a factor from 1 to 8, not \"" + *v + "\"";
        return std::nullopt;
      }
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
      // 64 bits hold both the negative and the unsigned range, so the limits can be compared
      // before narrowing. The cast then wraps: -1 and 4294967295 give the same seed.
      if (!ParseNumber(*v, seed) || seed < INT32_MIN || seed > UINT32_MAX) {
        error = "--seed needs a whole number from -2147483648 to 4294967295, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--data-dir") {
      if (!text("a folder", o.dataDir)) return std::nullopt;
    } else if (a == "--server") {
      if (!text("a server address", o.server)) return std::nullopt;
    } else if (a == "--ca-file") {
      if (!text("a file", o.caFile)) return std::nullopt;
    } else if (a == "--input") {
      if (!text("a file", o.input)) return std::nullopt;
    } else if (a == "--record") {
      if (!text("a file", o.record)) return std::nullopt;
    } else if (a == "--clock") {
      if (!text("a date and time", o.clock)) return std::nullopt;
      // Parsed only to refuse a bad time early; the option keeps the text.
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
  // Checked after the loop so that the order of the options on the command line does not matter.
  if (o.window && o.headless) {
    error = "--window and --headless exclude each other";
    return std::nullopt;
  }
  if (!o.record.empty() && !o.headless) {
    error = "--record needs --headless: only a headless run's frames replay one for one";
    return std::nullopt;
  }
  if (!o.caFile.empty() && o.server.empty()) {
    error = "--ca-file needs --server: the local server's own CA is trusted without it";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
