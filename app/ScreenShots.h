#pragma once
// The pictures a run was asked for (--shot FRAME:FILE.png): after each of those frames the
// screen is drawn and written, shrunk as asked. A picture that cannot be written is reported
// and the run goes on.

#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"

namespace app {

class ScreenShots {
 public:
  ScreenShots(std::vector<ShotRequest> shots, int scale, int width, int height);

  // Writes the pictures due after `frame`; each written or failed file is reported.
  void AfterFrame(int frame, const std::function<void(const std::string&)>& report);
  bool pending(int frame) const;

 private:
  std::vector<ShotRequest> shots_;
  int scale_;
  render::Canvas canvas_;
  render::SceneRenderer renderer_;
};

}  // namespace app
