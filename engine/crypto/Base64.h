#pragma once
// Base64 with the standard alphabet (RFC 4648 section 4), padded with "=", without line breaks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Accepts exactly what Encode writes: a length that is a multiple of 4, only alphabet characters,
  // at most two "=" at the end, and zero bits after the last byte. Anything else fails.
  static BytesResult Decode(std::string_view text);
};

}  // namespace engine::crypto
