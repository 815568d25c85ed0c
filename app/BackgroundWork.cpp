/*
 * Polls web requests, the worker thread and reply parses until all are idle or the patience runs
 * out.
 */
#include "app/BackgroundWork.h"

#include <thread>

#include "device/MainThread.h"
#include "engine/net/WebRequest.h"
#include "toolkit/json/ReplyParse.h"

namespace app {

bool BackgroundWork::Busy() {
  return engine::WebRequest::Unfinished() > 0 || !device::MainThread::WorkerIdle() ||
         toolkit::json::ReplyParse::Running() > 0;
}

void BackgroundWork::AwaitBeforeFrame() {
  if (!Busy()) {
    overran_ = false;
    return;
  }
  // After an overrun, later frames skip the wait until Busy() is false at a frame's start, so one
  // stall costs the patience once.
  if (overran_) return;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (true) {
    engine::WebRequest::PollAll();
    if (!Busy()) return;
    if (std::chrono::steady_clock::now() >= until) {
      overran_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace app
