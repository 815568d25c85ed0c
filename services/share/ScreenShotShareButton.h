#pragma once
// Shares the screenshot just taken with its text, and records every share (category 105).

#include <string>

#include "engine/Component.h"

class ScreenShotShareButton : public engine::Component {
 public:
  std::string text;
  std::string url;
  std::string textureUrl;  // the picture file

  void OnClick();
  const engine::MessageTable& Messages() const override;
};
