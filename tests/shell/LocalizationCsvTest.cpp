/*
 * Feeds small byte strings to the CSV reader and compares every record it returns with the
 * expected cells. Each row of the table pins one format rule: line ends, empty cells, quoting,
 * escapes or broken input. A helper drains the reader into a list, and one parameterized test runs
 * once per row, so a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LocalizationCsv.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads until ReadRecord gives no value. That also happens when the data ends inside a quote, so a
// broken last record is simply absent from the result.
Records ReadAll(const std::string& bytes) {
  LocalizationCsv reader(bytes);
  Records out;
  while (auto cells = reader.ReadRecord()) out.push_back(*cells);
  return out;
}

struct CsvCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Filled from a string literal, so a zero byte inside it would cut the input short.
  std::string bytes;
  Records expected;
};

class LocalizationCsvCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(LocalizationCsvCases, ReadsTheRecordsAsWritten) { EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().expected); }

// A comma adds an empty cell only if more of the line follows: "a,,b" gives three cells, but "c,,"
// gives two, "c" and one empty. Line ends inside quotes are kept, with CR LF read as a single line
// feed. In the literals a hex escape swallows every hex digit after it, so the character following
// one must not be 0-9 or a-f.
INSTANTIATE_TEST_SUITE_P(
    Format, LocalizationCsvCases,
    ::testing::Values(
        CsvCase{"PlainRows", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"CrLfLineEnds", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"LoneCrEndsARecord", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"ControlBytesBeforeARecordVanish", "\x01\t\n\n a,b\n\n\x1f\nc,d\n\n", {{" a", "b"}, {"c", "d"}}},
        CsvCase{"CommaAtLineEndAddsNoCell", "a,b,\nc,,\n", {{"a", "b"}, {"c", ""}}},
        CsvCase{"EmptyMiddleCell", "a,,b", {{"a", "", "b"}}},
        CsvCase{"QuotedCommas", "k,\"x, y\",z", {{"k", "x, y", "z"}}},
        CsvCase{"DoubledQuotesReadAsOne", "k,\"say \"\"hi\"\"\",z", {{"k", "say \"hi\"", "z"}}},
        CsvCase{"EmptyQuotedCell", "k,\"\",z", {{"k", "", "z"}}},
        CsvCase{"BackslashNBecomesALineBreak", "k,one\\ntwo,\"three\\nfour\"", {{"k", "one\ntwo", "three\nfour"}}},
        CsvCase{"QuotedCellOverSeveralLines",
                "k,\"one\ntwo\n\nthree\",z\nn,m",
                {{"k", "one\ntwo\n\nthree", "z"}, {"n", "m"}}},
        CsvCase{"QuotedCellOverCrLfLines", "k,\"one\r\ntwo\"\r\nn,m\r\n", {{"k", "one\ntwo"}, {"n", "m"}}},
        CsvCase{"TextBeforeAQuoteIsDropped", "k,xx\"yy\",z", {{"k", "yy", "z"}}},
        CsvCase{"TextAfterAClosingQuoteIsDropped", "k,\"a\"junk,b", {{"k", "a", "b"}}},
        CsvCase{"ClosingQuoteAtLineEndEndsTheRecord", "k,\"a\"\nn,\"b\"\"\"", {{"k", "a"}, {"n", "b\""}}},
        CsvCase{"DataEndingInsideAQuoteLosesThatRecord", "a,b\nk,\"open\nmore", {{"a", "b"}}},
        CsvCase{"ByteOrderMarkStaysInTheFirstCell", "\xEF\xBB\xBFKEY,English", {{"\xEF\xBB\xBFKEY", "English"}}},
        CsvCase{"NothingButLineEnds", "\n\r\n\n", {}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

}  // namespace
