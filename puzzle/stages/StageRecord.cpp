/*
 * Turns one stage's text fields into a checked record, or into a reason why it cannot be used.
 * Read first makes sure that the index lies within the table, then passes the numeric fields
 * through ParseNumber and the layout through DecodeUtf8, and last compares the layout's length
 * with the board. The first failure ends the reading, so a caller gets a complete record or none.
 * The two helpers report failure by an empty result alone; Read words the message.
 */
#include "puzzle/stages/StageRecord.h"

#include <charconv>

std::optional<int32_t> StageRecord::ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the error code catches 2147483648, which does not fit, and the end
  // position catches "12a", where parsing stops after 12.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::u32string> StageRecord::DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // The last continuation byte must still lie inside the text, or the loop below would read past
    // its end.
    if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes 0xC1 and ends as
      // 0x3042.
      cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the number of extra bytes: C0 80 decodes to 0, below the 0x80 a two-byte form
    // must reach, and is refused.
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::optional<StageRecord> StageRecord::Read(const std::vector<std::string>& table, int32_t index, int32_t cellCount,
                                             std::string& error) {
  // The fields below are dereferenced unchecked and rely on this test.
  if (index < 0 || StageData::StageCount(table) <= index) {
    error = "stage " + std::to_string(index + 1) + " is not in its table (" +
            std::to_string(StageData::StageCount(table)) + " stages)";
    return std::nullopt;
  }
  StageRecord record;
  for (size_t f = 0; f < record.numbers.size(); ++f) {
    const std::string text = *StageData::Field(table, index, static_cast<int32_t>(f));
    const auto number = ParseNumber(text);
    if (!number) {
      error = "stage " + std::to_string(index + 1) + " field " + std::to_string(f) + " is not a number: \"" + text +
              "\"";
      return std::nullopt;
    }
    record.numbers[f] = *number;
  }
  const std::string layout = *StageData::Field(table, index, static_cast<int32_t>(StageData::DataOffset::Blocks));
  auto decoded = DecodeUtf8(layout);
  if (!decoded) {
    error = "stage " + std::to_string(index + 1) + " layout is not valid UTF-8";
    return std::nullopt;
  }
  // Counted in characters, not bytes. A longer layout is accepted and kept whole.
  if (static_cast<int64_t>(decoded->size()) < cellCount) {
    error = "stage " + std::to_string(index + 1) + " layout has " + std::to_string(decoded->size()) +
            " characters, the board needs " + std::to_string(cellCount);
    return std::nullopt;
  }
  record.layout = std::move(*decoded);
  return record;
}
