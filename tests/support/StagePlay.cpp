/*
 * Plays a stage by checking the condition each time it is polled and, when a move is awaited,
 * queueing a drag between the two chosen cells.
 */
#include "tests/support/StagePlay.h"

#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/support/StageLookup.h"

namespace testsupport {

bool PlayUntil(GameRun& game, const std::function<bool(StageModeManager&)>& done, int maxFrames) {
  StageAutoPlayer chooser(7);
  // Far enough back that the first move is not held up by the spacing rule.
  int lastDrag = -100;
  return game.StepUntil(
      [&] {
        StageModeManager* stage = Stage();
        if (stage == nullptr) return false;
        if (done(*stage)) return true;
        const int frame = game.session().frame();
        StageAutoPlayer::Move move;
        // A drag queued at frame 10 blocks another until frame 15, giving the touch time to be
        // played before the board is asked again.
        if (frame > lastDrag + 4 && StageAutoPlayer::WaitsForMove(*stage) &&
            chooser.ChooseMove(*stage->blockManager, move)) {
          const BlockManager& board = *stage->blockManager;
          game.session().inputs().Drag(frame + 1, StageAutoPlayer::ScreenOf(board, move.x1, move.y1),
                                       StageAutoPlayer::ScreenOf(board, move.x2, move.y2), 1);
          lastDrag = frame;
        }
        return false;
      },
      maxFrames);
}

}  // namespace testsupport
