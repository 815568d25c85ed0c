/*
 * Peels pieces off the front of a shrinking view.
 */
#include "engine/text/SplitText.h"

namespace engine::text {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // With no separator left, substr clamps npos to the whole rest.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace engine::text
