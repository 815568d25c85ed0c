#pragma once
// Character positions in UTF-8 text: the text helpers count characters (code points), not bytes.
// A byte that does not start a valid sequence counts as one character of its own.

#include <cstddef>
#include <string_view>

namespace toolkit::utf8 {

std::size_t Length(std::string_view text);
// The byte offset of character `index` (0-based); text.size() when index >= Length(text).
std::size_t Offset(std::string_view text, std::size_t index);
// Characters [first, first + count) of the text, clipped to its end.
std::string_view Slice(std::string_view text, std::size_t first, std::size_t count);

}  // namespace toolkit::utf8
