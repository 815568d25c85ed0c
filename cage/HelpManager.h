#pragma once
// A help panel of the hub scenes. This part carries the stored-setting key that marks it as seen.

#include <string>

#include "engine/Component.h"

class HelpManager : public engine::Component {
 public:
  // Scene setting: the stored-setting key whose integer 1 marks this help as seen (default 0).
  std::string HelpFlagKey;

  // Whether the help has been seen.
  bool Seen() const;
};
