/*
 * Keeps the one registered quit callback in a function-local static that Request runs.
 */
#include "toolkit/android/ApplicationQuit.h"

#include <utility>

#include "engine/World.h"

namespace toolkit {
namespace {

std::function<void()>& Handler() {
  static std::function<void()> handler;
  // A static initializer runs once, so the reset is registered on the first use of Handler and not
  // again.
  static const bool registered = (engine::World::AddStaticReset([] { handler = nullptr; }), true);
  (void)registered;
  return handler;
}

}  // namespace

void ApplicationQuit::SetHandler(std::function<void()> handler) { Handler() = std::move(handler); }

bool ApplicationQuit::Request() {
  const std::function<void()> handler = Handler();  // the quit may replace the registration
  if (!handler) return false;
  // Runs the local copy, which stays alive even if the callback calls SetHandler.
  handler();
  return true;
}

}  // namespace toolkit
