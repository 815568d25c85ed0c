/*
 * Checks how a stage's row of text fields is turned into numbers and a layout of decoded
 * characters. Tables are built from the default record with one field replaced, so a refusal can
 * be traced to that field. Reading yields either a record or an empty result with a reason in
 * `error`.
 */
#include <gtest/gtest.h>

#include "puzzle/stages/StageRecord.h"

namespace {

// The layout is the record's last field; the table holds this single stage, so its only valid
// index is 0.
std::vector<std::string> OneStage(std::string layout) {
  auto record = StageData::DefaultRecord();
  record.back() = std::move(layout);
  return record;
}

TEST(StageRecordTest, ReadsNumbersAndCountsTheLayoutInCharacters) {
  std::string layout = "ggggggggg";
  // Each row is 9 characters but 15 bytes, so the layout is 9 + 81 + 9 = 99 characters in 171
  // bytes; counting bytes would refuse it.
  for (int row = 0; row < 9; ++row) layout += "種00花00回00";  // three characters of three bytes per row
  layout += "ggggggggg";
  ASSERT_EQ(layout.size(), 18u + 9u * (3u * 3u + 6u));
  std::string error;
  auto record = StageRecord::Read(OneStage(layout), 0, 99, error);
  ASSERT_TRUE(record.has_value()) << error;
  EXPECT_EQ(record->layout.size(), 99u);
  EXPECT_EQ(record->layout[9], U'種');
  EXPECT_EQ(record->Number(StageData::DataOffset::TimeTotal), 60);
}

TEST(StageRecordTest, RefusesMalformedRecordsWithAReason) {
  struct Case {
    const char* what;
    std::vector<std::string> table;
    int32_t index;
    const char* reason;
  };
  auto withField = [](size_t field, std::string value) {
    auto record = StageData::DefaultRecord();
    record[field] = std::move(value);
    return record;
  };
  // The index counts from 0 but the reason names stages from 1, so index 1 gives "stage 2". The
  // overlong C0 B0 would decode to '0' and complete 99 characters, so only strict UTF-8 checking
  // refuses it.
  const Case cases[] = {
      {"short layout", OneStage(std::string(98, '0')), 0, "layout has 98 characters"},
      {"a number that is text", withField(1, "twenty"), 0, "field 1 is not a number"},
      {"an empty number", withField(0, ""), 0, "field 0 is not a number"},
      {"a number past 32 bits", withField(3, "4294967296"), 0, "field 3 is not a number"},
      {"a broken UTF-8 layout", OneStage(std::string(98, '0') + "\xE3\x81"), 0, "not valid UTF-8"},
      {"an overlong encoding", OneStage(std::string(98, '0') + "\xC0\xB0"), 0, "not valid UTF-8"},
      {"a stage past the table", StageData::DefaultRecord(), 1, "stage 2 is not in its table"},
      {"a short record", std::vector<std::string>(16, "0"), 0, "stage 1 is not in its table"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(StageRecord::Read(c.table, c.index, 99, error).has_value()) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// Surrounding spaces and a sign are accepted, but a valid leading part is not enough: "12a" gives
// no value rather than 12.
TEST(StageRecordTest, NumbersAreDecimalIntegers) {
  EXPECT_EQ(StageRecord::ParseNumber(" 42 "), 42);
  EXPECT_EQ(StageRecord::ParseNumber("-3"), -3);
  EXPECT_EQ(StageRecord::ParseNumber("+7"), 7);
  EXPECT_FALSE(StageRecord::ParseNumber("4.5").has_value());
  EXPECT_FALSE(StageRecord::ParseNumber("0x10").has_value());
  EXPECT_FALSE(StageRecord::ParseNumber("12a").has_value());
}

}  // namespace
