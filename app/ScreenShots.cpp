/*
 * Draws the scene into one reused canvas once a requested frame has been stepped, then writes that
 * image to each file due.
 */
#include "app/ScreenShots.h"

#include <algorithm>

#include "render/ScreenShot.h"

namespace app {

ScreenShots::ScreenShots(std::vector<ShotRequest> shots, int scale, int width, int height)
    : shots_(std::move(shots)), scale_(scale), canvas_(width, height) {}

bool ScreenShots::pending(int frame) const {
  // Inclusive: a shot for frame 10 is still pending at 10, but not at 11.
  return std::any_of(shots_.begin(), shots_.end(), [frame](const ShotRequest& s) { return s.frame >= frame; });
}

void ScreenShots::AfterFrame(int frame, const std::function<void(const std::string&)>& report) {
  bool drawn = false;
  for (const ShotRequest& shot : shots_) {
    if (shot.frame != frame) continue;
    // Two files due on one frame share a drawing.
    if (!drawn) renderer_.Draw(canvas_);
    drawn = true;
    std::string error;
    if (render::WritePng(canvas_.image(), shot.file, scale_, error)) {
      report("shot: frame " + std::to_string(frame) + " written to " + shot.file);
    } else {
      report("shot: frame " + std::to_string(frame) + " not written: " + error);
    }
  }
}

}  // namespace app
