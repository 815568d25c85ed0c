#pragma once
// Reads the text table's CSV records one at a time.
//
// A record ends at a line end (CR, LF or CR LF). Before a record, every byte below 0x20 is
// skipped, so empty lines and stray control bytes vanish. In each physical line the two
// characters backslash and "n" become a line break. Cells are separated by commas; a comma at
// the very end of a line adds no empty cell. A double quote opens a quoted cell (text of that cell
// before the quote is dropped); inside it commas and line breaks are text, "" is one quote, and a
// single quote closes it (a comma right after it is skipped, other text up to the next comma is
// dropped). A quoted cell open at the end of a line continues on the next line, joined by a line
// break; when the data ends inside one, that record is lost. A closing quote that is the last
// character of a line ends the record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalizationCsv {
 public:
  explicit LocalizationCsv(std::string_view bytes) : bytes_(bytes) {}

  // The next record's cells; none at the end of the data or when the data ends inside a quoted
  // cell.
  std::optional<std::vector<std::string>> ReadRecord();

 private:
  std::optional<std::string> ReadLine(bool skipControlBytes);

  std::string_view bytes_;
  size_t offset_ = 0;
};

// Every record of the table up to the first empty one or the end. Parsing is the costly part of a
// load: the records of the text parsed last in this process are kept and given again for it.
const std::vector<std::vector<std::string>>& LocalizationCsvRecords(std::string_view bytes);
