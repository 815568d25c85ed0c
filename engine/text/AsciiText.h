#pragma once
// Character steps of the C locale, written out so that no locale setting can change them.

#include <string>

namespace engine::text {

// White space: blank, tab, line feed, carriage return, form feed, vertical tab.
inline bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A to Z become a to z; every other byte (UTF-8 included) stays.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

}  // namespace engine::text
