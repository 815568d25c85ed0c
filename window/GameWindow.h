#pragma once
// The desktop window of a run (SDL2): shows each drawn frame, scaled to the window and kept in
// the phone's proportions, and turns the window's events into the phone's input: the left mouse
// button is the finger, Escape the back key (and the other keys the game reads, as themselves),
// and what the keyboard types is the phone keyboard's text.
// Closing the window ends the run.

#include <cstdint>
#include <memory>
#include <string>

#include "app/MouseFinger.h"
#include "engine/media/ImageCodec.h"

namespace window {

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens a window for a width × height screen, `zoom` times its size; false, with the reason,
  // when there is no display or the window cannot be made.
  bool Open(const std::string& title, int width, int height, float zoom, std::string& error);
  // Takes every waiting event: mouse buttons and motion to the finger, keys to the game's input.
  // False once the window was closed.
  bool Pump(app::MouseFinger& finger);
  // Shows a frame of the screen's size.
  void Show(const engine::Image& frame);
  // The window's pixels as they show now (the window's own size).
  engine::Image ReadBack() const;
  // SDL's id of the window (what its events carry); 0 while none is open.
  uint32_t windowId() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  int width_ = 0, height_ = 0;
};

}  // namespace window
