#pragma once
// A player for the stage scene that uses only a player's inputs: when the board is at rest and
// the stage is running, it reads the board's standing swaps, picks one and drags a touch from the
// one cell to the other. Its choice favours the swap whose run is longest and lowest on the board
// (so chains fall into place), with a seeded draw among equals; each choice is its own, so the
// board's random source is left to the board.

#include <cstdint>
#include <random>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Block;
class StageModeManager;

class StageAutoPlayer : public engine::Component {
 public:
  engine::Ref<StageModeManager> stage;
  uint32_t seed = 1;
  int32_t movesMade = 0;

  void Awake() override { random_.seed(seed); }
  void Update() override;

  // The swap the player would make now: true with its two cells when the board has one.
  bool ChooseMove(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

 private:
  enum class Phase { Idle, Held, Dragged };
  engine::Vector2 ScreenOf(int32_t x, int32_t y) const;

  std::mt19937 random_;
  Phase phase_ = Phase::Idle;
  int32_t fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
  int32_t restFrames_ = 0;
};
