/*
 * Shortens text over a byte limit to a UTF-8 prefix plus a note of the original size; the note
 * comes on top of the limit.
 */
#include "engine/text/LogExcerpt.h"

namespace engine::text {

std::string_view Utf8Prefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // text[cut] exists because the text is longer than the limit. "aé" (61 C3 A9) with limit 2 steps
  // back from A9 to 1 and gives "a".
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

std::string CutNote(std::size_t bytes) { return "...(" + std::to_string(bytes) + " bytes)"; }

std::string LogExcerpt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return std::string(Utf8Prefix(text, limit)) + CutNote(text.size());
}

}  // namespace engine::text
