/*
 * Drives a real puzzle board without a display and keeps the totals that tests compare. Build
 * writes a stage record into static test-play data and steps one frame so the board starts from
 * it. Moves then go in as queued touches or as directly set blocks, each followed by a frame, and
 * StepUntilRest runs the consequences out. A callback on the board adds up score, waves and
 * longest chain, which Hash combines with the board's text.
 */
#include "tests/puzzle/board/BoardHarness.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "puzzle/board/SwapSearch.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"

namespace boardtest {

void BoardHarness::ResetEngine() {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  engine::Assets::Reset();
  engine::Random::InitState(0);
}

BoardHarness::BoardHarness() { MakeBoard(); }

void BoardHarness::MakeBoard() {
  // A board builds itself once per object: building again takes a fresh board scene.
  if (engine::GameObject* old = camera_.get()) engine::GameObject::DestroyImmediate(old);
  if (board_) engine::GameObject::DestroyImmediate(board_->gameObject());
  // The totals belong to one board, so a rebuild starts them at zero.
  score = 0;
  waves = 0;
  longestChain = 0;
  // The stage scene's own board pieces, so tests play the board the game shows.
  BlockManager* board = stages::BuildBoard();
  // The callback holds this harness by pointer and looks up board_ when it runs, so the assignment
  // below may come later. A releaseScore of 60 at comboCount 2 adds 120, and the cast makes the
  // product 64-bit.
  board->blockReleaseFuncs.push_back([this] {
    BlockManager& b = *board_;
    score += static_cast<int64_t>(b.releaseScore) * b.comboCount;
    ++waves;
    longestChain = std::max(longestChain, b.comboCount);
  });
  board_ = board;
  template_ = board->blockBase;
  camera_ = board->eyeCamera->gameObject();
}

bool BoardHarness::Build(std::string_view layout, uint32_t seed, const StageSettings& settings) {
  if (!board_->blocks.empty() || board_->stageError) MakeBoard();
  // Seeding follows MakeBoard and precedes the starting frame, so that frame begins from the same
  // random state whatever ran earlier.
  engine::Random::InitState(seed);
  // Fields not set below keep the text "0".
  std::vector<std::string> record(StageData::kRecordLength, "0");
  record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = std::to_string(settings.colors);
  record[static_cast<size_t>(StageData::DataOffset::ClearBlockExistTotal)] =
      std::to_string(settings.clearBlockExistTotal);
  record[static_cast<size_t>(StageData::DataOffset::ClearBlockA)] = std::to_string(settings.clearBlockA);
  record[static_cast<size_t>(StageData::DataOffset::ClearBlockB)] = std::to_string(settings.clearBlockB);
  record[static_cast<size_t>(StageData::DataOffset::ClearBlockC)] = std::to_string(settings.clearBlockC);
  record[static_cast<size_t>(StageData::DataOffset::Blocks)] = std::string(layout);
  // The record and the flag are static and must both be in place before the step, the frame in
  // which the board starts.
  StageData::TryStageData = record;
  StageModeManager::TryFlag = true;
  Step(1);
  return !board_->stageError && !board_->blocks.empty();
}

void BoardHarness::Paint(std::string_view colors) {
  for (int32_t y = 0; y < board_->blockTotalY; ++y) {
    for (int32_t x = 0; x < board_->blockTotalX; ++x) {
      // Cells are numbered row by row: on a board 9 wide, (3, 2) is character 21. A shorter string
      // leaves the remaining cells as they were.
      const size_t at = static_cast<size_t>(x + board_->blockTotalX * y);
      if (at < colors.size() && colors[at] >= '0' && colors[at] <= '9') cell(x, y).ChangeBlockColor(colors[at] - '0');
    }
  }
}

engine::Vector2 BoardHarness::ScreenOf(int32_t x, int32_t y) const {
  return board_->eyeCamera->WorldToScreenPoint(cell(x, y).transform().position()).xy();
}

void BoardHarness::Touch(engine::Vector2 at, engine::TouchPhase phase) {
  engine::Touch touch;
  touch.position = at;
  touch.phase = phase;
  engine::Input::QueueTouches({touch});
  Step(1);
}

bool BoardHarness::Swap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Block* held = board_->Cell(x1, y1);
  if (held == nullptr || board_->Cell(x2, y2) == nullptr) return false;
  // A finger pressed on the held cell and slid onto its partner, then lifted.
  Touch(ScreenOf(x1, y1), engine::TouchPhase::Began);
  Touch(ScreenOf(x2, y2), engine::TouchPhase::Moved);
  // No frame is stepped after the lift is queued, so the check below still reads what the Moved
  // frame decided.
  engine::Input::QueueTouches({});
  return held->status() == Block::Status::Swap && held->swapSuccess;
}

bool BoardHarness::SwapDirect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Block* held = board_->Cell(x1, y1);
  Block* partner = board_->Cell(x2, y2);
  if (held == nullptr || partner == nullptr) return false;
  // Setting both blocks by hand replaces the two touch frames, so the decision takes a single
  // step.
  board_->catchBlock = held;
  board_->swapBlock = partner;
  Step(1);
  return held->status() == Block::Status::Swap && held->swapSuccess;
}

bool BoardHarness::PlayFirstMove() {
  SwapSearch search(*board_);
  const int32_t w = search.width();
  int32_t held = -1, partner = -1;
  // The pair arrives as cell indices, x + w * y, and returning true accepts it. With w = 9, index
  // 21 splits back into x = 3, y = 2.
  search.ForEachStanding([&](int32_t a, int32_t b) {
    held = a;
    partner = b;
    return true;
  });
  // With no standing pair held stays -1, and the test short-circuits before any swap is tried or
  // frame stepped.
  return held >= 0 && Swap(held % w, held / w, partner % w, partner / w);
}

void BoardHarness::Step(int frames) { engine::World::Current().StepFrames(frames, kFrame); }

bool BoardHarness::AtRest() const {
  const BlockManager& b = *board_;
  // The counters can all be zero while a judge is still due, so judgeFlag counts as activity too.
  // The cells are then checked one by one, skipping null entries.
  if (b.swapTotal != 0 || b.fallTotal != 0 || b.releaseTotal != 0 || b.comboCount != 0 || b.judgeFlag) return false;
  for (const auto& row : b.blocks) {
    for (const auto& c : row) {
      if (c && c->status() != Block::Status::Wait) return false;
    }
  }
  return true;
}

int BoardHarness::StepUntilRest(int maxFrames) {
  // The test comes before the step, so a board already at rest returns 0 and no time passes.
  for (int frames = 0; frames < maxFrames; ++frames) {
    if (AtRest()) return frames;
    Step(1);
  }
  // A board that settles on the very last step is caught here and returns maxFrames instead of -1.
  return AtRest() ? maxFrames : -1;
}

char BoardHarness::KindCode(int32_t type) {
  // The position in the string is the block type's number, so a new type needs its character at
  // the matching place. The assertion checks only the length, not the order.
  static const char kCodes[] = ".kSsBbXYxyCcTAHD_L*#hijlmnopqrstuvwz&!?$eE,;FRWOKGgP+";
  static_assert(sizeof(kCodes) - 1 == kBlockTypeCount);
  return type >= 0 && type < kBlockTypeCount ? kCodes[type] : '~';
}

std::string BoardHarness::KindText() const {
  std::string text;
  for (int32_t y = 0; y < board_->blockTotalY; ++y) {
    for (int32_t x = 0; x < board_->blockTotalX; ++x) text += KindCode(cell(x, y).type);
    text += '\n';
  }
  return text;
}

std::string BoardHarness::Text() const {
  std::string text;
  for (int32_t y = 0; y < board_->blockTotalY; ++y) {
    for (int32_t x = 0; x < board_->blockTotalX; ++x) {
      const Block& c = cell(x, y);
      if (c.attribute().sameCheckFlag) {
        // A matchable cell whose colour is not a single digit prints '?', which keeps one
        // character per cell.
        text += c.blockColor >= 0 && c.blockColor <= 9 ? static_cast<char>('0' + c.blockColor) : '?';
      } else {
        text += KindCode(c.type);
      }
    }
    text += '\n';
  }
  return text;
}

uint64_t BoardHarness::Hash() const {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::string_view bytes) {
    for (unsigned char b : bytes) {
      hash ^= b;
      hash *= 1099511628211ull;
    }
  };
  mix(Text());
  // Text shows matchable cells by colour alone, so the kinds are mixed in as well to tell apart
  // two blocks of one colour but different kind.
  mix(KindText());
  // The slashes keep neighbouring numbers distinct: 12 and 3 give "12/3", while 1 and 23 give
  // "1/23".
  mix(std::to_string(score) + "/" + std::to_string(waves) + "/" + std::to_string(longestChain));
  return hash;
}

}  // namespace boardtest
