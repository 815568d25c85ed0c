#pragma once
// PBKDF2 key derivation (RFC 8018) with HMAC-SHA1, through OpenSSL.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

class Pbkdf2 {
 public:
  static constexpr std::size_t kMaxLength = 1 << 20;

  // `length` bytes of derived key; fails for fewer than 1 iteration or a length of 0 or above kMaxLength.
  static BytesResult HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                              int iterations, std::size_t length);
};

}  // namespace engine::crypto
