/*
 * Splits CSV text into records in one forward pass. ReadLine takes one physical line and decodes
 * its backslash-n pairs; ReadRecord scans it for commas and quotes and asks for more lines while a
 * quoted cell is open. LocalizationCsvRecords drives the reader and keeps the result for the text
 * parsed last.
 */
#include "shell/LocalizationCsv.h"

namespace {

// The line's backslash-n pairs as line breaks.
std::string WithLineBreaks(std::string line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    // A backslash before any other character, or at the end of the line, stays as it is.
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

// A quoted cell's text: each doubled quote read as one.
std::string Unquoted(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // Steps over the second quote of a pair, so a""b becomes a"b.
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::optional<std::string> LocalizationCsv::ReadLine(bool skipControlBytes) {
  if (skipControlBytes) {
    while (offset_ < bytes_.size() && static_cast<unsigned char>(bytes_[offset_]) < 0x20) ++offset_;
  }
  if (offset_ >= bytes_.size()) return std::nullopt;
  const size_t start = offset_;
  size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  offset_ = end;
  if (offset_ < bytes_.size()) {
    // CR LF counts as one line end; otherwise its LF would read as an extra empty line inside a
    // quoted cell.
    if (bytes_[offset_] == '\r' && offset_ + 1 < bytes_.size() && bytes_[offset_ + 1] == '\n') ++offset_;
    ++offset_;
  }
  // Decoded before the cells are split, which is harmless because ReadRecord looks only for commas
  // and quotes.
  return WithLineBreaks(std::string(bytes_.substr(start, end - start)));
}

std::optional<std::vector<std::string>> LocalizationCsv::ReadRecord() {
  std::optional<std::string> first = ReadLine(true);
  if (!first) return std::nullopt;
  std::string line = std::move(*first);
  std::vector<std::string> cells;
  bool quoted = false;
  bool afterQuote = false;  // a quoted cell has closed; text up to the next comma is dropped
  size_t cellStart = 0;
  size_t i = 0;
  for (;;) {
    for (; i < line.size(); ++i) {
      const char ch = line[i];
      if (ch == ',') {
        if (quoted) continue;
        // After a quoted cell this comma only ends the dropped text, as that cell is already
        // stored.
        if (!afterQuote) cells.push_back(line.substr(cellStart, i - cellStart));
        afterQuote = false;
        cellStart = i + 1;
      } else if (ch == '"') {
        if (afterQuote) continue;
        if (!quoted) {
          quoted = true;
          cellStart = i + 1;
          continue;
        }
        if (i + 1 >= line.size()) {
          cells.push_back(Unquoted(std::string_view(line).substr(cellStart, i - cellStart)));
          return cells;
        }
        if (line[i + 1] == '"') {
          ++i;
          continue;
        }
        cells.push_back(Unquoted(std::string_view(line).substr(cellStart, i - cellStart)));
        quoted = false;
        // Skipping the comma here keeps it from adding an empty cell: a,"x,y",b gives a, then x,y,
        // then b.
        if (line[i + 1] == ',') {
          ++i;
          cellStart = i + 1;
        } else {
          afterQuote = true;
        }
      }
    }
    if (!quoted) break;
    // Control bytes are kept here, so empty lines inside a quoted cell survive. The scan index is
    // not reset, so only the appended text is read next.
    std::optional<std::string> next = ReadLine(false);
    if (!next) return std::nullopt;
    line += '\n';
    line += *next;
  }
  // After a trailing comma cellStart equals the line's length, so "a,b," gives two cells.
  if (!afterQuote && cellStart < line.size()) cells.push_back(line.substr(cellStart));
  return cells;
}

const std::vector<std::vector<std::string>>& LocalizationCsvRecords(std::string_view bytes) {
  static std::string parsedText;
  static std::vector<std::vector<std::string>> parsedRecords;
  static bool parsed = false;
  // The whole text is compared, not just its length. The returned reference is to shared storage
  // that parsing a different text refills, so callers must not hold it across such a call.
  if (parsed && parsedText == bytes) return parsedRecords;
  parsedRecords.clear();
  LocalizationCsv reader(bytes);
  while (std::optional<std::vector<std::string>> cells = reader.ReadRecord()) {
    if (cells->empty()) break;
    parsedRecords.push_back(std::move(*cells));
  }
  parsedText = bytes;
  parsed = true;
  return parsedRecords;
}
