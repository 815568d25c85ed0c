#pragma once
// UTF-8 texts counted and cut by characters, and converted to and from UTF-16LE bytes.
//
// Invalid input never fails: each maximal invalid sequence (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, a value above U+10FFFF) counts as one character and
// converts to U+FFFD, as the Unicode standard recommends. Unpaired UTF-16 surrogates and a final odd
// byte convert to U+FFFD as well.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static bool IsValid(std::string_view text);
  // The text with each invalid sequence replaced by U+FFFD (the text itself when it is valid).
  static std::string Repaired(std::string_view text);
  // Characters (code points).
  static std::size_t Length(std::string_view text);
  // UTF-16 code units: characters above U+FFFF count twice, as a UTF-16 string's length does.
  static std::size_t Utf16Length(std::string_view text);
  // `count` characters from character `start` on; clipped to the text, empty past its end.
  static std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

  static std::vector<std::uint8_t> ToUtf16Le(std::string_view text);  // no byte-order mark
  static std::string FromUtf16Le(std::span<const std::uint8_t> bytes);

  // Decodes the character at `pos` and moves `pos` past it; an invalid sequence gives kReplacement.
  static char32_t Next(std::string_view text, std::size_t& pos);
  static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine::text
