#pragma once
// Player inputs at frame numbers: taps, drags, keys, typed text, the answer on the phone's purchase
// sheet, and the app going to the background and coming back. An input file and the scripted player both fill one queue; each frame the app
// applies what is due, through the engine's input queue, before the frame runs.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace app {

class InputQueue {
 public:
  // A finger down on `frame` and up on the next.
  void Tap(int frame, engine::Vector2 at);
  // A finger down at `from` on `frame`, moved to `to` over `frames` frames, lifted on the next.
  void Drag(int frame, engine::Vector2 from, engine::Vector2 to, int frames);
  // The key down on `frame` and up on the next.
  void Key(int frame, engine::KeyCode key);
  // The keyboard types `text` (UTF-8) on `frame`, into the input field a tap selected.
  void Text(int frame, std::string text);
  void Pause(int frame);
  void Resume(int frame);
  // The player answers the phone's purchase sheet on `frame`: confirms the purchase or cancels it.
  void Purchase(int frame, bool confirm);

  // Queues the inputs due on `frame` (call before stepping it).
  void Apply(int frame);
  // Whether anything is due on or after `frame`.
  bool Pending(int frame) const;
  int lastFrame() const;

  // Reads an input file: one input a line, "#" starts a comment:
  //   <frame> tap <x> <y>
  //   <frame> drag <x1> <y1> <x2> <y2> [<frames>]
  //   <frame> key <name>           (Escape is the phone's back key; Return, Space, Menu, Backspace, Tab)
  //   <frame> text <characters>    (UTF-8, Japanese included, to the end of the line; typed into
  //                                 the selected input field)
  //   <frame> pause | <frame> resume
  //   <frame> purchase confirm | <frame> purchase cancel   (the answer on the phone's purchase sheet)
  // Screen points are pixels from the bottom left. False, with the line and its fault in `error`.
  bool Parse(const std::string& text, std::string& error);
  bool Load(const std::string& path, std::string& error);

  static std::optional<engine::KeyCode> KeyByName(const std::string& name);
  static std::optional<std::string> KeyName(engine::KeyCode key);

  // From now on every input given to the queue (by an input file, the scripted player or a test)
  // is also handed to `write` as the input file's line for it, in the order given, so that the
  // lines read back replay the same inputs on the same frames.
  void Record(std::function<void(const std::string& line)> write) { record_ = std::move(write); }

 private:
  struct Step {
    std::vector<engine::Touch> touches;
    std::vector<engine::KeyCode> keysDown, keysUp;
    std::string text;
    std::optional<bool> paused;
    std::optional<bool> purchaseConfirmed;
  };
  void Recorded(int frame, const std::string& input);
  // An input no line can stand for: a warning, and a comment in its place.
  void LeftOut(int frame, const std::string& input, const std::string& why);

  std::map<int, Step> steps_;
  std::function<void(const std::string&)> record_;
};

}  // namespace app
