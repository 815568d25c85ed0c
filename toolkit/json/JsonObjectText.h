#pragma once
// The whole test the request clients put a reply text to before they treat it as JSON: it is not
// empty, its first character is "{" and its last is "}". Nothing else is checked.

#include <string_view>

namespace Quillmarsh::Json {

inline bool IsJsonObjectText(std::string_view text) {
  return !text.empty() && text.front() == '{' && text.back() == '}';
}

}  // namespace Quillmarsh::Json
