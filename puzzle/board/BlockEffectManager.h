#pragma once
// Prepares the board's effect pools while the stage scene starts: makes the board's templates the
// templates of the class-wide pools, then copies one instance of each of seven templates a frame
// for the first 99 frames, so that play reuses instances instead of copying them.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

class BlockManager;

class BlockEffectManager : public engine::Component {
 public:
  static constexpr int32_t CreateCount = 99;
  static constexpr int32_t OneFrameCreate = 1;

  engine::Ref<BlockManager> blockManager;
  int32_t createNumCount = 0;

  void Start() override;
  void Update() override;
};
