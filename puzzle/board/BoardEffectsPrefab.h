#pragma once
// The stage scene's templates of the board's effects, its boss gauge and moves-left anchor, and
// the effect manager that prepares the pools: inactive objects under the board container, given
// to the board.

class BlockManager;

namespace engine {
class GameObject;
}

namespace board {

void AddEffectTemplates(BlockManager& board, engine::GameObject& container);

}  // namespace board
