/*
 * Walks UTF-8 text one character at a time to convert between character counts and byte offsets.
 * Each step takes at least one byte, even on malformed input, so the loops end.
 */
#include "toolkit/basic/Utf8.h"

namespace toolkit::utf8 {
namespace {

// Bytes taken by the character that starts at `at`.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t size = 1;
  // Bytes 0x80 to 0xC1 and those from 0xF8 up start no sequence and keep size 1.
  if (lead >= 0xF0 && lead < 0xF8) size = 4;
  else if (lead >= 0xE0) size = lead < 0xF0 ? 3 : 1;
  else if (lead >= 0xC2) size = 2;
  // A sequence cut off by the end of the text counts byte by byte.
  if (at + size > text.size()) return 1;
  for (std::size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return size;
}

}  // namespace

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterSize(text, at)) ++count;
  return count;
}

std::size_t Offset(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < index && at < text.size(); ++i) at += CharacterSize(text, at);
  return at;
}

std::string_view Slice(std::string_view text, std::size_t first, std::size_t count) {
  // Offset never exceeds the text's size, so substr cannot throw; the second count starts at begin
  // and need not rescan the front.
  const std::size_t begin = Offset(text, first);
  const std::string_view rest = text.substr(begin);
  return rest.substr(0, Offset(rest, count));
}

}  // namespace toolkit::utf8
