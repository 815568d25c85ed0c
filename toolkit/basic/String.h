#pragma once
// Text helpers of the oldest toolkit generation. Positions in the Substring helpers count
// characters from 1; lengths and positions are characters, not bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/basic/TextForm.h"

namespace Quillmarsh::Basic {

class String {
 public:
  // The non-empty texts of the list, joined in order with no separator.
  static std::string Append(const std::vector<std::string>& texts);
  // The text forms of the values, joined in order; null values and empty texts are skipped.
  template <toolkit::HasTextForm... Parts>
  static std::string Append(const Parts&... parts) {
    std::string joined;
    (AppendPart(joined, toolkit::TextForm(parts)), ...);
    return joined;
  }

  // Equal ignoring the case of ASCII letters.
  static bool CompareLikeSize(std::string_view strA, std::string_view strB);
  static std::string SubstringLeft(std::string_view stTarget, int32_t iLength);
  static std::string SubstringMiddle(std::string_view stTarget, int32_t iStart);
  static std::string SubstringMiddle(std::string_view stTarget, int32_t iStart, int32_t iLength);
  static std::string SubstringRight(std::string_view stTarget, int32_t iLength);
  // False when either text is empty; otherwise whether word occurs in target.
  static bool HasString(std::string_view target, std::string_view word);

 private:
  static void AppendPart(std::string& joined, const std::optional<std::string>& part) {
    if (part) joined += *part;
  }
};

}  // namespace Quillmarsh::Basic
