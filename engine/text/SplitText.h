#pragma once
// Splits a text at every separator into views of the text: "a__b" gives "a", "", "b" and the
// empty text gives one empty piece. The views point into the text, which must outlive them.

#include <string_view>
#include <vector>

namespace engine::text {

std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace engine::text
