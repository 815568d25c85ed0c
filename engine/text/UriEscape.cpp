/*
 * Percent-escapes text byte by byte in one shared loop; the public functions differ only in the
 * predicate that says which bytes stay.
 */
#include "engine/text/UriEscape.h"

namespace engine::text {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool Reserved(unsigned char c) {
  return std::string_view(":/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, so that c >> 4 is a valid index for bytes from 0x80 up: "é" (C3 A9) becomes
    // "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string UriEscape::EscapeDataString(std::string_view text) { return Escape(text, Unreserved); }

std::string UriEscape::EscapeUriString(std::string_view text) {
  // "%" is in neither set, so text already escaped is escaped again: "%20" becomes "%2520".
  return Escape(text, [](unsigned char c) { return Unreserved(c) || Reserved(c); });
}

}  // namespace engine::text
