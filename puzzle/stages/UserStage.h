#pragma once
// The preview of one user-made stage: its maker's name, its id and its stage text, which the
// map's ready window plays as a user-made stage.

#include <cstdint>
#include <string>

#include "engine/Component.h"

class UserStage : public engine::Component {
 public:
  std::string data;      // the stage text
  std::string userName;  // the maker's name
  int32_t id = 0;
};
