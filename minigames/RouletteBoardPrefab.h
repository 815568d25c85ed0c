#pragma once
// The scene objects of a roulette board under its component's object: the input filter, the
// group with the disc, the segment template, the pointer, the balloon, the start and view buttons,
// and the prize window whose button closes the board.

#include "engine/GameObject.h"
#include "minigames/RouletteBoard.h"

namespace minigames {

void BuildRouletteBoard(RouletteBoard& board, engine::GameObject* root);

}  // namespace minigames
