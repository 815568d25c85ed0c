/*
 * Adds a prefixed join and the replacement of numbered markers to the basic text helpers.
 */
#include "toolkit/basic/StringCustom.h"

namespace Quill {

std::string StringCustom::Append(std::string_view top, const std::vector<std::string>& text) {
  if (top.empty() || text.empty()) return {};
  return std::string(top) + Append(text);
}

std::string StringCustom::OrderReplace(std::string_view before, const std::vector<std::string>& after) {
  std::string result(before);
  if (result.empty() || after.empty()) return result;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i].empty()) continue;
    const std::string marker = ReplaceWord + std::to_string(i);
    // The search resumes behind the inserted text; otherwise an entry holding its own marker, such
    // as "#0x" for "#0", would be replaced forever.
    for (std::size_t at = result.find(marker); at != std::string::npos;
         at = result.find(marker, at + after[i].size())) {
      result.replace(at, marker.size(), after[i]);
    }
  }
  return result;
}

}  // namespace Quill
