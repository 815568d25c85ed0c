#pragma once
// Percent escaping after RFC 3986, of the UTF-8 bytes of a text, with upper-case hex digits.
// Form bodies (application/x-www-form-urlencoded, where a space is "+") are built by
// engine::WebForm (engine/net/WebForm.h), not here.

#include <string>
#include <string_view>

namespace engine::text {

class UriEscape {
 public:
  // For one component (a query value, a path segment): every byte except the unreserved
  // characters A-Z a-z 0-9 "-" "." "_" "~" becomes "%XX".
  static std::string EscapeDataString(std::string_view text);
  // For a whole URI text: the reserved characters ":/?#[]@!$&'()*+,;=" stay as well; everything
  // else (space, "%", quotes, non-ASCII bytes...) becomes "%XX".
  static std::string EscapeUriString(std::string_view text);
};

}  // namespace engine::text
