/*
 * Collects inputs in a map from frame number to what is due on it, and hands a frame's share to
 * the engine when Apply is called for that frame. Parse turns each text line into the same public
 * calls other code makes, so both pass through Recorded, which writes a line Parse can read.
 * Inputs that span frames are split when they are added: a tap, key or drag puts its later parts
 * under later frame numbers. Apply has to be called for each frame in turn, as a frame passed over
 * keeps its inputs in the map.
 */
#include "app/InputQueue.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "device/PurchaseService.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Utf8.h"

namespace app {
namespace {

engine::Touch Finger(engine::Vector2 at, engine::Vector2 delta, engine::TouchPhase phase) {
  engine::Touch t;
  t.position = at;
  t.deltaPosition = delta;
  t.phase = phase;
  return t;
}

// A screen coordinate as the shortest text that reads back as the same float.
std::string CoordinateText(float value) {
  std::array<char, 32> text{};
  auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? std::string(text.data(), end) : "0";
}

std::string PointText(engine::Vector2 at) { return CoordinateText(at.x) + " " + CoordinateText(at.y); }

// What a text line cannot hold: a "#" starts a comment, a line break ends the line, and spaces at
// either end are dropped when it is read.
bool TypedTextFitsALine(const std::string& text) {
  return !text.empty() && text.find_first_of("#\r\n") == std::string::npos &&
         !std::isspace(static_cast<unsigned char>(text.front())) &&
         !std::isspace(static_cast<unsigned char>(text.back()));
}

// Back and Escape give the same key code, so KeyName has to skip one of them; the map is sorted by
// name, and Back would otherwise be found first.
const std::map<std::string, engine::KeyCode>& keysByName() {
  static const std::map<std::string, engine::KeyCode> keys = {
      {"Escape", engine::KeyCode::Escape}, {"Back", engine::KeyCode::Escape}, {"Return", engine::KeyCode::Return},
      {"Space", engine::KeyCode::Space},   {"Menu", engine::KeyCode::Menu},   {"Backspace", engine::KeyCode::Backspace},
      {"Tab", engine::KeyCode::Tab}};
  return keys;
}

}  // namespace

void InputQueue::Recorded(int frame, const std::string& input) {
  if (record_) record_(std::to_string(frame) + " " + input);
}

void InputQueue::LeftOut(int frame, const std::string& input, const std::string& why) {
  // Without a recording there is nothing to leave out of, so no warning either; the input itself
  // still goes into the queue.
  if (!record_) return;
  engine::Log::Warning("input record: " + input + " on frame " + std::to_string(frame) + " left out: " + why);
  record_("# " + std::to_string(frame) + ": " + input + " left out (" + why + ")");
}

void InputQueue::Tap(int frame, engine::Vector2 at) {
  Recorded(frame, "tap " + PointText(at));
  steps_[frame].touches.push_back(Finger(at, {}, engine::TouchPhase::Began));
  steps_[frame + 1].touches.push_back(Finger(at, {}, engine::TouchPhase::Ended));
}

void InputQueue::Drag(int frame, engine::Vector2 from, engine::Vector2 to, int frames) {
  // The count is raised to at least 1 before it is recorded, as it is the divisor below and Parse
  // refuses a drag line with fewer frames.
  const int steps = frames < 1 ? 1 : frames;
  Recorded(frame, "drag " + PointText(from) + " " + PointText(to) + " " + std::to_string(steps));
  steps_[frame].touches.push_back(Finger(from, {}, engine::TouchPhase::Began));
  engine::Vector2 at = from;
  // A drag from x 0 to x 100 over 4 frames, starting on frame 10, goes down on 10, moves to 25,
  // 50, 75 and 100 on frames 11 to 14 and lifts on 15. Each point is worked out from the start
  // point, so rounding does not add up along the way.
  for (int i = 1; i <= steps; ++i) {
    const engine::Vector2 next = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
    steps_[frame + i].touches.push_back(Finger(next, next - at, engine::TouchPhase::Moved));
    at = next;
  }
  steps_[frame + steps + 1].touches.push_back(Finger(at, {}, engine::TouchPhase::Ended));
}

void InputQueue::Key(int frame, engine::KeyCode key) {
  if (auto name = KeyName(key)) {
    Recorded(frame, "key " + *name);
  } else {
    LeftOut(frame, "key " + std::to_string(static_cast<int>(key)), "an input file names no such key");
  }
  steps_[frame].keysDown.push_back(key);
  steps_[frame + 1].keysUp.push_back(key);
}

void InputQueue::Text(int frame, std::string text) {
  if (TypedTextFitsALine(text)) {
    Recorded(frame, "text " + text);
  } else {
    LeftOut(frame, "typed text", "a \"#\", a line break or a space at an end does not fit a text line");
  }
  // Added to what the frame already types, so two texts on one frame arrive joined in the order
  // given.
  steps_[frame].text += text;
}

void InputQueue::Pause(int frame) {
  Recorded(frame, "pause");
  // A frame holds one pause state: a later Pause or Resume for the same frame replaces it.
  steps_[frame].paused = true;
}

void InputQueue::Resume(int frame) {
  Recorded(frame, "resume");
  steps_[frame].paused = false;
}

void InputQueue::Purchase(int frame, bool confirm) {
  Recorded(frame, confirm ? "purchase confirm" : "purchase cancel");
  steps_[frame].purchaseConfirmed = confirm;
}

void InputQueue::Apply(int frame) {
  auto it = steps_.find(frame);
  if (it == steps_.end()) return;
  // Taken out of the map before anything is queued, so a second Apply for the same frame finds
  // nothing and no input is given twice.
  Step step = std::move(it->second);
  steps_.erase(it);
  if (!step.touches.empty()) engine::Input::QueueTouches(std::move(step.touches));
  for (auto key : step.keysDown) engine::Input::QueueKeyDown(key);
  for (auto key : step.keysUp) engine::Input::QueueKeyUp(key);
  if (!step.text.empty()) engine::Input::QueueText(step.text);
  if (step.paused) engine::World::Current().SetPaused(*step.paused);
  if (step.purchaseConfirmed) {
    const bool answered = *step.purchaseConfirmed ? device::PurchaseService::ConfirmPurchaseSheet()
                                                  : device::PurchaseService::CancelPurchaseSheet();
    if (!answered) engine::Log::Warning("input: no purchase sheet shows on frame " + std::to_string(frame));
  }
}

// Inputs still held under frames before this one do not count.
bool InputQueue::Pending(int frame) const { return steps_.lower_bound(frame) != steps_.end(); }

// The -1 for an empty queue lies below every frame number Parse accepts.
int InputQueue::lastFrame() const { return steps_.empty() ? -1 : steps_.rbegin()->first; }

std::optional<engine::KeyCode> InputQueue::KeyByName(const std::string& name) {
  auto it = keysByName().find(name);
  if (it == keysByName().end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> InputQueue::KeyName(engine::KeyCode key) {
  for (const auto& [name, code] : keysByName()) {
    if (code == key && name != "Back") return name;
  }
  return std::nullopt;
}

// Each line's input goes into the queue as soon as it is read, so after a failure the inputs of
// the earlier lines are already there.
bool InputQueue::Parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    int frame = 0;
    std::string what;
    if (!(words >> frame)) {
      std::string rest;
      if (std::istringstream(line) >> rest) {
        error = "line " + std::to_string(number) + ": a frame number must come first";
        return false;
      }
      continue;  // blank or a comment
    }
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (frame < 0) return fail("the frame number is negative");
    if (!(words >> what)) return fail("an input must follow the frame number");
    bool ok = true;
    if (what == "tap") {
      float x = 0, y = 0;
      ok = static_cast<bool>(words >> x >> y);
      if (ok) Tap(frame, {x, y});
    } else if (what == "drag") {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      int frames = 10;
      ok = static_cast<bool>(words >> x1 >> y1 >> x2 >> y2);
      // The frame count may be missing: the read then stops at the line's end and frames keeps its
      // 10. A word such as "abc" stops the read short of the end, and the line is refused.
      if (ok && !(words >> frames)) {
        if (!words.eof()) ok = false;
        words.clear();
      }
      if (ok && frames < 1) ok = false;
      if (ok) Drag(frame, {x1, y1}, {x2, y2}, frames);
    } else if (what == "key") {
      std::string name;
      if (!(words >> name)) return fail("key needs a key name");
      auto key = KeyByName(name);
      if (!key) return fail("unknown key \"" + name + "\"");
      Key(frame, *key);
    } else if (what == "text") {
      std::string typed;
      // Takes the rest of the line, spaces between words included, which leaves no extra word for
      // the check at the end.
      std::getline(words >> std::ws, typed);
      while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.back()))) typed.pop_back();
      if (typed.empty()) return fail("text needs the characters to type");
      if (!engine::text::Utf8::IsValid(typed)) return fail("the text is not valid UTF-8");
      Text(frame, std::move(typed));
    } else if (what == "pause") {
      Pause(frame);
    } else if (what == "resume") {
      Resume(frame);
    } else if (what == "purchase") {
      std::string answer;
      words >> answer;
      if (answer != "confirm" && answer != "cancel") return fail("purchase needs confirm or cancel");
      Purchase(frame, answer == "confirm");
    } else {
      return fail("unknown input \"" + what + "\"");
    }
    if (!ok) return fail(what + " needs its numbers: " + (what == "tap" ? "x y" : "x1 y1 x2 y2 [frames]"));
    std::string extra;
    if (words >> extra) return fail("unexpected \"" + extra + "\"");
  }
  return true;
}

bool InputQueue::Load(const std::string& path, std::string& error) {
  // Read as raw bytes; the carriage return of a Windows line ending counts as white space in Parse
  // and is dropped there.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the input file " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!Parse(buffer.str(), error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

}  // namespace app
