/*
 * Decodes, encodes, counts and cuts UTF-8 on top of two primitives: Next, which reads one
 * character and moves the position, and Append, which writes one. The counting, cutting and
 * converting functions loop over Next, so they agree on what one character is, invalid sequences
 * included. Next consumes at least one byte per call, which is what ends those loops. Neither
 * primitive lets a surrogate or a value above U+10FFFF through; both put U+FFFD in its place.
 */
#include "engine/text/Utf8.h"

namespace engine::text {

std::string Utf8::Repaired(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string valid;
  valid.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size();) Append(valid, Next(text, pos));
  return valid;
}

// Needs pos < text.size(), as the first byte is read unchecked.
char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos++);
  if (lead < 0x80) return lead;
  int more = 0;
  char32_t value = 0;
  // Allowed range of the next continuation byte; some lead bytes narrow it for the second byte.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    value = lead & 0x0F;
    // E0 80 to E0 9F would encode values below U+0800, which fit in two bytes.
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return kReplacement;
  }
  for (int k = 0; k < more; ++k) {
    if (pos >= text.size()) return kReplacement;
    const unsigned char next = byte(pos);
    // pos stays on the offending byte, so E2 82 41 gives U+FFFD and then "A".
    if (next < low || next > high) return kReplacement;  // the byte starts the next character
    // The narrowed range holds for the second byte only.
    low = 0x80;
    high = 0xBF;
    value = (value << 6) | (next & 0x3F);
    ++pos;
  }
  return value;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 becomes C3 A9: the top five bits go into the lead byte, the low six into the
    // continuation byte.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool Utf8::IsValid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // U+FFFD written out in the text is valid; only a sequence that decodes to it by error is not.
    if (Next(text, pos) == kReplacement && text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
  return count;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
  std::size_t count = 0;
  // An invalid sequence counts as 1, matching the single U+FFFD unit that ToUtf16Le writes for it.
  for (std::size_t pos = 0; pos < text.size();) count += Next(text, pos) >= 0x10000 ? 2 : 1;
  return count;
}

std::string Utf8::Substring(std::string_view text, std::size_t start, std::size_t count) {
  std::size_t pos = 0;
  // Characters have varying widths, so the start is found by decoding from the beginning; the cost
  // grows with start.
  for (std::size_t i = 0; i < start && pos < text.size(); ++i) Next(text, pos);
  const std::size_t from = pos;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) Next(text, pos);
  return std::string(text.substr(from, pos - from));
}

std::vector<std::uint8_t> Utf8::ToUtf16Le(std::string_view text) {
  std::vector<std::uint8_t> out;
  // Upper bound: no input byte yields more than two output bytes.
  out.reserve(text.size() * 2);
  const auto unit = [&](char32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = Next(text, pos);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction; its high ten bits give D83D and its low ten
      // bits DE00.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      // Next never returns a surrogate, so this unit cannot be mistaken for half of a pair.
      unit(c);
    }
  }
  return out;
}

std::string Utf8::FromUtf16Le(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    // i + 1 < units must come before the reads of the next unit, which would otherwise run past
    // the end on a final high surrogate.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      // Skips the low surrogate just consumed.
      ++i;
    } else {
      Append(out, u);  // a lone surrogate becomes U+FFFD
    }
  }
  if (bytes.size() % 2 != 0) Append(out, kReplacement);
  return out;
}

}  // namespace engine::text
