// The event map's five built-in stage tables: the table an event picks, each table's counts and
// ranges, the records every table must keep as they are, and the stage check on every record.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "map/WorldManager.h"
#include "puzzle/stages/Event1StageData.h"
#include "puzzle/stages/StageRecord.h"
#include "puzzle/stages/StageTableCheck.h"
#include "tests/support/EngineTest.h"

namespace {

using F = StageData::DataOffset;

// Stages are numbered from 1 in these helpers, as in the failure messages, while StageData::Field
// counts records from 0; the helpers make the shift.
class Event1StageDataTest : public testsupport::EngineTest {
 protected:
  // Selecting a table also sets the static event number, which stageTotal reads. Call this before
  // stageTotal, and do not select another table while looping over the stages of the first. The
  // result refers to the table itself, so its address can be compared.
  static const std::vector<std::string>& Table(int32_t number) {
    Event1StageData::EventDataNo = number;
    return Event1StageData::GetEventData();
  }
  // A field that is absent or holds no number throws, which fails the test instead of passing as
  // 0.
  static int32_t Number(const std::vector<std::string>& table, int32_t stage, F field) {
    return std::stoi(StageData::Field(table, stage - 1, static_cast<int32_t>(field)).value());
  }
  static std::string Layout(const std::vector<std::string>& table, int32_t stage) {
    return StageData::Field(table, stage - 1, static_cast<int32_t>(F::Blocks)).value();
  }
  // Copies one record out of the flat list: stage 1 starts at index 0 and stage 2 at
  // kRecordLength. Nothing checks the range, so the stage must exist in the table.
  static std::vector<std::string> Record(const std::vector<std::string>& table, int32_t stage) {
    const auto begin = table.begin() + (stage - 1) * StageData::kRecordLength;
    return {begin, begin + StageData::kRecordLength};
  }
};

TEST_F(Event1StageDataTest, TheEventNumberPicksTheTableTheEventMapReads) {
  // Numbers 1 to 4 have tables of their own. Zero and numbers outside that range, here 5 and -1,
  // all give the first table.
  const struct {
    int32_t number;
    const std::vector<std::string>* table;
    int32_t stages;
  } cases[] = {{0, &Event1StageData::data0, 30}, {5, &Event1StageData::data0, 30}, {-1, &Event1StageData::data0, 30},
               {1, &Event1StageData::data1, 50}, {2, &Event1StageData::data2, 50}, {3, &Event1StageData::data3, 50},
               {4, &Event1StageData::data4, 50}};
  // WorldManager hands out the event tables in this mode, so it must be set before its answers are
  // compared.
  WorldManager::worldMode = WorldManager::Mode::Event1;
  for (const auto& c : cases) {
    // Addresses are compared, not contents: the map must read the very same table and not an equal
    // copy.
    EXPECT_EQ(&Table(c.number), c.table) << c.number;
    EXPECT_EQ(Event1StageData::stageTotal(), c.stages) << c.number;
    EXPECT_EQ(WorldManager::GetStageTotal(), c.stages) << c.number;
    EXPECT_EQ(&WorldManager::GetStageData(), c.table) << c.number;
  }
  Event1StageData::EventDataNo = 2;
  // Index 45 agrees with stage 46 of this table as the last test spells it out: 150 in the time
  // field and 0 moves.
  EXPECT_EQ(WorldManager::GetStageData(45, static_cast<int32_t>(F::TimeTotal)), "150");
  EXPECT_EQ(WorldManager::GetStageData(45, static_cast<int32_t>(F::TouchTotal)), "0");
}

TEST_F(Event1StageDataTest, EveryTableKeepsItsCountsAndRanges) {
  struct Expected {
    // Maps a number of colours to how many stages use it. The counts add up to the table's stages,
    // such as 26 + 2 + 2 = 30 for the first.
    std::map<int32_t, int32_t> colours;
    int32_t timed, scoreGoals, clearGoals;
    // The lowest and highest value found in the table for each star score.
    std::pair<int32_t, int32_t> star1, star2;
  };
  const Expected expected[] = {
      {{{5, 26}, {4, 2}, {3, 2}}, 3, 3, 9, {7000, 220000}, {10000, 337000}},
      {{{5, 45}, {4, 5}}, 5, 9, 9, {6500, 70000}, {10000, 100000}},
      {{{5, 47}, {4, 3}}, 6, 8, 10, {8000, 58000}, {15000, 89000}},
      {{{5, 46}, {4, 4}}, 2, 6, 11, {8000, 60000}, {17000, 84000}},
      {{{5, 44}, {4, 5}, {3, 1}}, 5, 5, 8, {5700, 220000}, {10000, 337000}},
  };
  const std::string allowed = "012345678abcdefghxyz!#$%&";
  // Kept as code points because these characters take several bytes in UTF-8, where a byte search
  // could match part of another character.
  const std::u32string movers = U"←→③⑤■□▲△▼";
  int32_t clearStages = 0, layoutOnlyClearStages = 0;
  for (int32_t t = 0; t < 5; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    const auto& table = Table(t);
    const Expected& e = expected[t];
    std::map<int32_t, int32_t> colours;
    int32_t timed = 0, scoreGoals = 0, clearGoals = 0;
    // Starting from the largest value and 0, the first stage sets both ends of the range.
    std::pair<int32_t, int32_t> star1{INT32_MAX, 0}, star2{INT32_MAX, 0};
    for (int32_t s = 1; s <= Event1StageData::stageTotal(); ++s) {
      SCOPED_TRACE("stage " + std::to_string(s));
      ++colours[Number(table, s, F::BlockColorTotal)];
      const int32_t moves = Number(table, s, F::TouchTotal), time = Number(table, s, F::TimeTotal);
      // Comparing the two conditions for inequality also catches a stage with neither limit.
      EXPECT_NE(moves > 0, time > 0) << "a move limit or a time limit, never both";
      // Zero stands for no move limit and passes here; the check above already made sure that the
      // time limit is set instead.
      EXPECT_TRUE(moves == 0 || (moves >= 10 && moves <= 69)) << moves;
      EXPECT_TRUE(time == 0 || (time >= 40 && time <= 150)) << time;
      timed += time > 0;
      const int32_t goal = Number(table, s, F::ScoreTotal);
      EXPECT_TRUE(goal == 0 || (goal >= 4500 && goal <= 55000)) << goal;
      scoreGoals += goal > 0;
      const int32_t a = Number(table, s, F::ClearBlockA), b = Number(table, s, F::ClearBlockB),
                    c = Number(table, s, F::ClearBlockC), exist = Number(table, s, F::ClearBlockExistTotal);
      EXPECT_TRUE(a <= 2 && b <= 1 && c <= 1 && exist <= 4);
      clearGoals += a + b + c > 0;
      // A stage that asks for clear blocks must allow at least one on the board. The reverse need
      // not hold, and such stages are counted just below.
      EXPECT_TRUE(a + b + c == 0 || exist >= 1);
      clearStages += exist > 0;
      layoutOnlyClearStages += exist > 0 && a + b + c == 0;
      // Steps through the enum by its integer value, which relies on the six release fields
      // standing next to each other.
      for (F f = F::ReleaseColor1; f <= F::ReleaseColor6; f = static_cast<F>(static_cast<int32_t>(f) + 1)) {
        EXPECT_EQ(Number(table, s, f), 0);
      }
      const int32_t s1 = Number(table, s, F::Star1), s2 = Number(table, s, F::Star2);
      // The stars may not be cheaper than the score goal, nor the second cheaper than the first.
      // Equal values pass.
      EXPECT_TRUE(goal <= s1 && s1 <= s2);
      star1 = {std::min(star1.first, s1), std::max(star1.second, s1)};
      star2 = {std::min(star2.first, s2), std::max(star2.second, s2)};
      const std::string layout = Layout(table, s);
      EXPECT_EQ(layout.substr(0, 9), "ggggggggg");
      // Cutting nine bytes off the end gives exactly the last row because that row is plain ASCII.
      // Stage 13 of table 3 is the one layout whose bottom wall has another character in its
      // middle.
      EXPECT_EQ(layout.substr(layout.size() - 9), t == 3 && s == 13 ? "ggggzgggg" : "ggggggggg");
      // A layout that does not decode becomes a question mark, which is in neither list. It
      // therefore fails, where an empty text would slip through the loop unchecked.
      for (char32_t ch : StageRecord::DecodeUtf8(layout).value_or(U"?")) {
        // The range test comes before the cast because the cast keeps the low byte: U+0130 would
        // otherwise turn into 0x30 and pass as the digit 0.
        const bool known = (ch < 128 && allowed.find(static_cast<char>(ch)) != std::string::npos) ||
                           movers.find(ch) != std::u32string::npos;
        EXPECT_TRUE(known) << static_cast<uint32_t>(ch);
      }
    }
    EXPECT_EQ(colours, e.colours);
    EXPECT_EQ(timed, e.timed);
    EXPECT_EQ(scoreGoals, e.scoreGoals);
    EXPECT_EQ(clearGoals, e.clearGoals);
    EXPECT_EQ(star1, e.star1);
    EXPECT_EQ(star2, e.star2);
    // Runs once per table, after the counts, and reports each problem on its own, so one bad
    // record does not hide the others.
    for (const auto& problem : StageTableCheck::Check(table)) {
      ADD_FAILURE() << "stage " << problem.stage << ": " << problem.text;
    }
  }
  // The tables' clear goals add up to 9 + 9 + 10 + 11 + 8 = 47; the 9 stages with clear blocks but
  // no such goal make 56.
  EXPECT_EQ(clearStages, 56);
  EXPECT_EQ(layoutOnlyClearStages, 9);
}

TEST_F(Event1StageDataTest, TheTablesOpenWithTheirKnownRecordsAndShareContent) {
  // clang-format off
  const std::vector<std::string> first = {"5", "21", "0", "15000", "24000", "0", "0", "0", "0", "0", "0", "0", "0",
                                          "0", "0", "0",
                                          "ggggggggg" "g0000000g" "g0333330g" "g2121212g" "312121213" "000000000"
                                          "033303330" "00g000g00" "000000000" "g0000000g" "ggggggggg"};
  EXPECT_EQ(Record(Event1StageData::data0, 1), first);
  // The same record opens tables 0 and 3, and the timed one below is stage 2 of table 0 and stage
  // 1 of table 4. A change to one copy must be made in the other too.
  EXPECT_EQ(Record(Event1StageData::data3, 1), first);
  const std::vector<std::string> timed = {"5", "0", "6000", "7000", "10000", "60", "0", "0", "0", "0", "0", "0", "0",
                                          "0", "0", "0",
                                          "ggggggggg" "gg00000gg" "300030003" "303333303" "300333003" "300000003"
                                          "000000000" "g0003000g" "gg03330gg" "ggg000ggg" "ggggggggg"};
  // clang-format on
  EXPECT_EQ(Record(Event1StageData::data0, 2), timed);
  EXPECT_EQ(Record(Event1StageData::data4, 1), timed);
  EXPECT_EQ(Record(Event1StageData::data0, 3), (std::vector<std::string>{"5", "32", "0", "25000", "45000", "0", "2",
                                                                         "1", "0", "0", "0", "0", "0", "0", "0", "0",
                                                                         "ggggggggg"
                                                                         "ggga00b00"
                                                                         "ggg000100"
                                                                         "gg0012h21"
                                                                         "g00111210"
                                                                         "g00111100"
                                                                         "026444620"
                                                                         "164444462"
                                                                         "644zzz446"
                                                                         "411111114"
                                                                         "ggggggggg"}));
  // This layout mixes one-byte and multi-byte characters, so the comparison also shows that the
  // file's UTF-8 text is kept byte for byte.
  EXPECT_EQ(Record(Event1StageData::data2, 46),
            (std::vector<std::string>{"4", "0", "48000", "58000", "70000", "150", "0", "0", "0", "0", "0", "0", "0",
                                      "0", "0", "0",
                                      // clang-format off
                                      "ggggggggg" "gg8⑤0③8gg" "5g70g07g5" "5g80008g5" "5g70g07g5" "5g80008g5"
                                      "5g78087g5" "508777805" "500ggg005" "5g87778g5" "ggggggggg"}));
  // clang-format on

  // Nineteen records stand in two tables each; 78 layouts are played in more than one place.
  std::map<std::vector<std::string>, std::set<int32_t>> records;
  // Counts each place a layout is used, twice in one table included, whereas the map above keeps
  // the set of tables that hold a whole record.
  std::map<std::string, int32_t> layouts;
  int32_t total = 0;
  for (int32_t t = 0; t < 5; ++t) {
    const auto& table = Table(t);
    for (int32_t s = 1; s <= StageData::StageCount(table); ++s) {
      records[Record(table, s)].insert(t);
      ++layouts[Layout(table, s)];
      ++total;
    }
  }
  EXPECT_EQ(total, 230);
  // The 230 records, 30 + 4 * 50, leave 211 distinct ones. Each repeat adds one to the difference,
  // even within a table, where the set of table numbers would not grow.
  EXPECT_EQ(total - static_cast<int32_t>(records.size()), 19) << "no record twice in one table";
  // Together with the difference of 19 this settles it: each of these 19 records accounts for one
  // repeat, so no record can stand in three tables or twice in one.
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.second.size() == 2; }), 19);
  EXPECT_EQ(std::count_if(layouts.begin(), layouts.end(), [](const auto& l) { return l.second > 1; }), 78);
}

}  // namespace
