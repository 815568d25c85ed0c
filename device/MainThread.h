#pragma once
// Bringing work back to the engine's main thread. The phone's plug-in answers by by-name
// messages to an object it finds by name, and the outside SDKs call back, some of them from a
// thread of their own; both arrive here and run on the main thread at the start of a later frame
// (before any Update), in the order they were posted. Posting is safe from any thread.
//
// A worker thread stands in for an SDK's own thread where the device profile says its callbacks
// come from elsewhere; code called back there must post its work here before touching the game.

#include <functional>
#include <string>

#include "engine/Messages.h"

namespace device {

enum class Delivery { MainThread, Worker };

class MainThread {
 public:
  // Runs `fn` on the main thread `frames` frames from now (at least the next frame).
  static void Post(std::function<void()> fn, int frames = 1);
  // Finds the active object of that name then and sends it the message; a missing object is
  // logged and the message dropped, as the platform does.
  static void SendMessage(const std::string& objectName, const std::string& method, engine::MessageValue value = {},
                          int frames = 1);
  // Runs a callback the way an SDK delivers it: a later frame on the main thread, or at once on
  // the worker thread.
  static void Deliver(Delivery delivery, std::function<void()> fn);
  static void RunOnWorker(std::function<void()> fn);
  // Blocks until the worker has run everything handed to it (for tests).
  static void WaitForWorker();
  // Whether the worker has run everything handed to it (a headless run waits for it between frames).
  static bool WorkerIdle();

  static bool IsMainThread();
  static int pending();
  // Runs what is due; the world calls it before Update once anything was posted.
  static void Drain();
  // Stops the worker and forgets everything queued (the world's reset does it).
  static void Reset();
};

}  // namespace device
