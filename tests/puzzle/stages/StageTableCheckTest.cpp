/*
 * Runs the stage table check on hand-made records, each differing from a good one in a single
 * respect, and then on both shipped tables. An empty result means that the record or table passed,
 * so the broken records must give at least one problem and the good one none.
 */
#include "puzzle/stages/StageTableCheck.h"

#include <gtest/gtest.h>

#include "puzzle/stages/StageDataExtra.h"
#include "tests/support/EngineTest.h"

namespace {

// Puts the layout behind the 16 numbers as the 17th field.
std::vector<std::string> Record(std::vector<std::string> numbers, std::string layout = std::string(99, '0')) {
  numbers.push_back(std::move(layout));
  return numbers;
}

const std::vector<std::string> kGood = {"5", "20", "1000", "4000", "8000", "0", "0", "0",
                                        "0", "0",  "0",    "0",    "0",    "0", "0", "0"};

// Works on a copy, so each case breaks one field and kGood stays good.
std::vector<std::string> With(size_t field, std::string value) {
  std::vector<std::string> numbers = kGood;
  numbers[field] = std::move(value);
  return numbers;
}

TEST(StageTableCheck, RefusesEveryKindOfBrokenRecord) {
  struct Case {
    const char* what;
    std::vector<std::string> record;
  };
  // Values are chosen against kGood's goal 1000 and stars 4000 and 8000: a first star of 9000
  // passes the second, a goal of 5000 passes the first. "2O" ends in a letter.
  const Case cases[] = {
      {"Star2 zero", Record(With(4, "0"))},
      {"stars not ascending", Record(With(3, "9000"))},
      {"goal above Star1", Record(With(2, "5000"))},
      {"no limit", Record(With(1, "0"))},
      {"not a number", Record(With(1, "2O"))},
      {"colour goal past the colours", Record(With(15, "10"))},
      {"clear blocks never drop", Record(With(7, "3"))},
      {"short layout", Record(kGood, std::string(98, '0'))},
      {"unknown character", Record(kGood, std::string(98, '0') + "Z")},
      {"no goal", Record(With(2, "0"))},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(StageTableCheck::Check(c.record).empty()) << c.what;
  }
  EXPECT_TRUE(StageTableCheck::Check(Record(kGood)).empty());
  // Without its layout the record has 16 fields, one short of a whole record.
  std::vector<std::string> partial = Record(kGood);
  partial.pop_back();
  EXPECT_FALSE(StageTableCheck::Check(partial).empty());
}

class ShippedStageTables : public testsupport::EngineTest {};

TEST_F(ShippedStageTables, EveryShippedRecordPassesTheCheck) {
  // Clears any table held from an earlier test, so the shipped one is loaded.
  StageDataExtra::ResetStatics();
  ASSERT_NE(StageDataExtra::Instance(), nullptr);
  for (const auto* table : {&StageDataExtra::Stage(), &StageDataExtra::DifficultStage()}) {
    for (const auto& problem : StageTableCheck::Check(*table)) {
      ADD_FAILURE() << (table == &StageDataExtra::Stage() ? "normal" : "difficult") << " stage " << problem.stage
                    << ": " << problem.text;
    }
  }
  StageDataExtra::ResetStatics();
}

}  // namespace
