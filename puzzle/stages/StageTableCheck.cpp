/*
 * Checks a stage table record by record and returns what it finds as pairs of a number and a text;
 * an empty list means nothing was found. Stages count from 1, and 0 stands for the table as a
 * whole. A record that cannot be read yields just its read error, while a readable one goes
 * through the tests of layout, limits, stars and goals, so one stage can appear several times.
 */
#include "puzzle/stages/StageTableCheck.h"

#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageRecord.h"

std::vector<StageTableCheck::Problem> StageTableCheck::Check(const std::vector<std::string>& table, int32_t cellCount) {
  using F = StageData::DataOffset;
  std::vector<Problem> problems;
  // A bad length does not end the check; 35 texts, for example, leave 1 over after two records.
  if (table.empty() || table.size() % StageData::kRecordLength != 0) {
    problems.push_back(
        {0, "the table holds " + std::to_string(table.size()) + " texts, not a whole number of 17-text records"});
  }
  const int32_t stages = StageData::StageCount(table);
  for (int32_t index = 0; index < stages; ++index) {
    const int32_t n = index + 1;
    auto fail = [&](std::string text) { problems.push_back({n, std::move(text)}); };
    std::string error;
    auto record = StageRecord::Read(table, index, cellCount, error);
    if (!record) {
      fail(error);
      continue;
    }
    if (static_cast<int32_t>(record->layout.size()) != cellCount) {
      fail("the layout has " + std::to_string(record->layout.size()) + " characters, not " + std::to_string(cellCount));
    }
    int32_t swappable = 0;
    for (char32_t c : record->layout) {
      if (!BlockManager::IsLayoutCharacter(c)) {
        fail("layout character U+" + std::to_string(static_cast<uint32_t>(c)) + " is not a board character");
        // One report per layout is enough. The count of plain cells stops here too.
        break;
      }
      if (c == U'0') ++swappable;
    }
    if (swappable < 3) fail("the board has fewer than three plain cells to swap");
    const int32_t colors = record->Number(F::BlockColorTotal);
    if (colors < 3 || colors > 6) fail("colour count " + std::to_string(colors) + " is outside 3 to 6");
    // One positive limit is enough: 20 moves with a time of 0 passes.
    if (record->Number(F::TouchTotal) <= 0 && record->Number(F::TimeTotal) <= 0)
      fail("no move limit and no time limit");
    if (record->Number(F::TouchTotal) < 0 || record->Number(F::TimeTotal) < 0) fail("a negative limit");
    const int32_t goal = record->Number(F::ScoreTotal);
    const int32_t star1 = record->Number(F::Star1);
    const int32_t star2 = record->Number(F::Star2);
    if (star2 <= 0) fail("Star2 is " + std::to_string(star2) + "; it must be above 0");
    if (star1 >= star2) fail("Star1 " + std::to_string(star1) + " is not below Star2 " + std::to_string(star2));
    // Together with the star tests this keeps goal <= Star1 < Star2: 1000, 2000, 3000 passes, a
    // goal of 2500 does not.
    if (goal < 0 || goal > star1) fail("the score goal " + std::to_string(goal) + " is not between 0 and Star1");
    const bool clearBlocks = record->Number(F::ClearBlockA) > 0 || record->Number(F::ClearBlockB) > 0 ||
                             record->Number(F::ClearBlockC) > 0;
    if (clearBlocks && record->Number(F::ClearBlockExistTotal) <= 0) fail("clear-block goals but no clear blocks drop");
    bool anyGoal = goal > 0 || clearBlocks;
    for (int32_t i = 0; i < 6; ++i) {
      // Relies on the six colour goals being consecutive in DataOffset.
      const int32_t target = record->Number(static_cast<F>(static_cast<int32_t>(F::ReleaseColor1) + i));
      if (target < 0) fail("colour goal " + std::to_string(i + 1) + " is negative");
      // With 4 colours, a target at i = 4 is reported as colour goal 5.
      if (target > 0 && i >= colors)
        fail("colour goal " + std::to_string(i + 1) + " for a colour the stage does not deal");
      anyGoal = anyGoal || target > 0;
    }
    if (!anyGoal) {
      // Goals on the layout (plates, enemies, seeds, ribbons, clovers) also count.
      bool layoutGoal = false;
      // Any character but these three counts as a goal, so a new one that is no goal must be
      // excluded here.
      for (char32_t c : record->layout) layoutGoal = layoutGoal || (c != U'0' && c != U'g' && c != U' ');
      if (!layoutGoal) fail("no goal: the stage would clear before its first move");
    }
  }
  return problems;
}
