/*
 * Wraps one SDL window, renderer and streaming texture behind Open, Pump, Show and ReadBack. Open
 * builds all three or leaves nothing open, and the other methods do nothing useful until it has
 * succeeded. Pump drains SDL's event queue into the finger and the game's input, while Show copies
 * a frame into the texture and presents it. ReadBack draws that same texture again, so it returns
 * the last frame given to Show. The size passed to Open fixes the texture, the mouse coordinates
 * and the frame size Show accepts.
 */
#include "window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace window {
namespace {

// The game's key for an SDL key, or None for keys the game does not read.
engine::KeyCode GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::KeyCode::Escape;
    case SDLK_RETURN: return engine::KeyCode::Return;
    case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
    case SDLK_TAB: return engine::KeyCode::Tab;
    case SDLK_SPACE: return engine::KeyCode::Space;
    case SDLK_MENU: return engine::KeyCode::Menu;
    case SDLK_UP: return engine::KeyCode::UpArrow;
    case SDLK_DOWN: return engine::KeyCode::DownArrow;
    case SDLK_LEFT: return engine::KeyCode::LeftArrow;
    case SDLK_RIGHT: return engine::KeyCode::RightArrow;
    default: break;
  }
  // SDL numbers these keys by their ASCII codes, so the cast relies on KeyCode using the same
  // values for letters and digits.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<engine::KeyCode>(key);
  return engine::KeyCode::None;
}

}  // namespace

struct GameWindow::Parts {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // Children go before their owners: texture, renderer, then window. The final call balances the
  // SDL_InitSubSystem in Open, so a Parts may exist only after that call succeeded.
  ~Parts() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Defined here because unique_ptr needs the complete Parts to destroy it, and the header only
// declares it.
GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

bool GameWindow::Open(const std::string& title, int width, int height, float zoom, std::string& error) {
  // Any earlier window closes first, so a failed Open leaves none.
  parts_.reset();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display for a window: ") + SDL_GetError();
    return false;
  }
  // Held locally until everything exists; an early return destroys whatever was made.
  auto parts = std::make_unique<Parts>();
  // Textures take their scaling filter when created, so this must precede SDL_CreateTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Rounded, and at least one pixel: width 720 at zoom 0.33 gives 238.
  const int shownWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * zoom)));
  const int shownHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * zoom)));
  parts->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth,
                                   shownHeight, SDL_WINDOW_RESIZABLE);
  if (parts->window) parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (parts->window && !parts->renderer) parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_SOFTWARE);
  if (parts->renderer) {
    // Mouse positions arrive in the screen's pixels, whatever the window's size.
    SDL_RenderSetLogicalSize(parts->renderer, width, height);
    parts->texture =
        SDL_CreateTexture(parts->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  if (!parts->texture) {
    error = std::string("the window cannot be made: ") + SDL_GetError();
    return false;
  }
  width_ = width;
  height_ = height;
  parts_ = std::move(parts);
  return true;
}

bool GameWindow::Pump(app::MouseFinger& finger) {
  if (!parts_) return false;
  bool open = true;
  // SDL counts y down from the top, the game up from the bottom: with height 1280, y 100 becomes
  // 1180.
  auto at = [this](int x, int y) { return engine::Vector2{static_cast<float>(x), static_cast<float>(height_ - y)}; };
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) finger.Press(at(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) finger.Release(at(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: finger.Move(at(e.motion.x, e.motion.y)); break;
      case SDL_TEXTINPUT: engine::Input::QueueText(e.text.text); break;  // the keyboard typing, as UTF-8
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const engine::KeyCode key = GameKey(e.key.keysym.sym);
        // Auto-repeat is dropped, so a held key queues one key down.
        if (key == engine::KeyCode::None || e.key.repeat != 0) break;
        if (e.type == SDL_KEYDOWN) engine::Input::QueueKeyDown(key);
        else engine::Input::QueueKeyUp(key);
        break;
      }
      default: break;
    }
  }
  return open;
}

void GameWindow::Show(const engine::Image& frame) {
  // A frame of another size would not match the texture's rows, so it is ignored.
  if (!parts_ || frame.width != width_ || frame.height != height_) return;
  SDL_UpdateTexture(parts_->texture, nullptr, frame.rgba.data(), frame.width * 4);
  SDL_SetRenderDrawColor(parts_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(parts_->renderer);
  SDL_RenderCopy(parts_->renderer, parts_->texture, nullptr, nullptr);
  SDL_RenderPresent(parts_->renderer);
}

uint32_t GameWindow::windowId() const { return parts_ ? SDL_GetWindowID(parts_->window) : 0; }

engine::Image GameWindow::ReadBack() const {
  engine::Image image;
  if (!parts_) return image;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(parts_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return image;
  // The last frame drawn again and read before it is presented (a presented back buffer is
  // undefined), over the whole window.
  SDL_RenderSetLogicalSize(parts_->renderer, 0, 0);
  SDL_RenderSetViewport(parts_->renderer, nullptr);
  SDL_SetRenderDrawColor(parts_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(parts_->renderer);
  SDL_RenderCopy(parts_->renderer, parts_->texture, nullptr, nullptr);
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const bool read = SDL_RenderReadPixels(parts_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) ==
                    0;
  // Restored even when the read failed, since Show's proportions and Pump's mouse positions depend
  // on it.
  SDL_RenderSetLogicalSize(parts_->renderer, width_, height_);
  return read ? image : engine::Image{};
}

}  // namespace window
