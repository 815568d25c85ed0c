#pragma once
// AES-256 in CBC mode (OpenSSL EVP), with PKCS#7 padding unless told otherwise. A wrong key, a
// damaged or cut ciphertext, or a key or IV of the wrong size give a failed result; a wrong key
// passes the padding check about once in 256 tries and then gives garbled bytes, as CBC does.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kIvSize = 16;
  static constexpr std::size_t kBlockSize = 16;

  enum class Padding { Pkcs7, None };  // None needs whole blocks

  static BytesResult Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             std::span<const std::uint8_t> plaintext, Padding padding = Padding::Pkcs7);
  static BytesResult Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             std::span<const std::uint8_t> ciphertext, Padding padding = Padding::Pkcs7);
};

}  // namespace engine::crypto
