#pragma once
// Byte strings and the result of a crypto or decoding step that can fail.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

struct BytesResult {
  bool ok = false;
  Bytes bytes;        // empty when the step failed
  std::string error;  // why it failed; never holds key material
  explicit operator bool() const { return ok; }
};

// The bytes of a text, as they are (UTF-8 for the game's texts).
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string ToText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine::crypto
