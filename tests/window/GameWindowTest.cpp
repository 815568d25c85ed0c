// The desktop window on a display (the build runs it on a virtual one, Xvfb): it opens, a click
// pushed through SDL's own event queue taps the title as a finger would, typed text reaches the
// game, and the frame read back from the window is the frame the screen stand-in drew.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/MouseFinger.h"
#include "app/ScreenPoint.h"
#include "engine/Input.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "render/ScreenShot.h"
#include "tests/support/GameRun.h"
#include "window/GameWindow.h"

namespace windowtest {

// A left-button event at a window point, as SDL reports a real click.
void PushClick(const window::GameWindow& shown, Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  e.button.windowID = shown.windowId();
  SDL_PushEvent(&e);
}

TEST(GameWindow, OpensTakesTheTitlesTapFromSdlEventsAndShowsTheDrawnFrame) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display (the build runs this test under xvfb-run where Xvfb is installed)";
  }
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  window::GameWindow shown;
  std::string error;
  constexpr float kZoom = 0.5f;
  ASSERT_TRUE(shown.Open("hamster test", 640, 1136, kZoom, error)) << error;
  render::Canvas canvas(640, 1136);
  render::SceneRenderer renderer;
  app::MouseFinger finger;
  // One frame as the app's window loop runs it.
  auto frame = [&] {
    if (!shown.Pump(finger)) return false;
    if (auto touches = finger.NextFrame(); !touches.empty()) engine::Input::QueueTouches(std::move(touches));
    game.Step();
    renderer.Draw(canvas);
    shown.Show(canvas.image());
    return true;
  };
  ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene() == "Title"; }));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());

  // What the window shows is the drawn frame, at the window's size.
  const engine::Image read = shown.ReadBack();
  ASSERT_EQ(read.width, 320);
  ASSERT_EQ(read.height, 568);
  const engine::Image expected = render::Shrink(canvas.image(), 2);
  double difference = 0;
  for (size_t i = 0; i < read.rgba.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) difference += std::abs(read.rgba[i + c] - expected.rgba[i + c]);
  }
  EXPECT_LT(difference / static_cast<double>(read.rgba.size() / 4 * 3), 12.0);

  // The title's tap, clicked where the window shows it.
  const auto at = app::ScreenPointOf("TouchToStart");
  ASSERT_TRUE(at);
  const int x = static_cast<int>(at->x * kZoom), y = static_cast<int>((1136 - at->y) * kZoom);
  PushClick(shown, SDL_MOUSEBUTTONDOWN, x, y);
  PushClick(shown, SDL_MOUSEBUTTONUP, x, y);
  bool left = false;
  for (int i = 0; i < 600 && !left; ++i) {
    ASSERT_TRUE(frame());
    left = game.ActiveScene() != "Title";
  }
  EXPECT_TRUE(left) << "the click did not tap the title";

  // What the keyboard types reaches the game as the phone keyboard's text.
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  typed.text.windowID = shown.windowId();
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "はむ");
  SDL_PushEvent(&typed);
  ASSERT_TRUE(shown.Pump(finger));
  engine::Input::BeginFrame();
  EXPECT_EQ(engine::Input::inputString(), "はむ");

  // Closing the window ends the run's loop.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(shown.Pump(finger));
}

}  // namespace windowtest
