/*
 * Validates the arguments, then lets OpenSSL fill a buffer of exactly the requested length with
 * the derived key.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>

namespace engine::crypto {

BytesResult Pbkdf2::HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length) {
  if (iterations < 1) return {false, {}, "PBKDF2 needs at least one iteration"};
  if (length == 0 || length > kMaxLength) return {false, {}, "PBKDF2 output length out of range"};
  // Both sizes are cast to int for OpenSSL below; length needs no such test because kMaxLength
  // already fits.
  if (password.size() > INT_MAX || salt.size() > INT_MAX) return {false, {}, "PBKDF2 input is too long"};
  static const std::uint8_t kEmpty = 0;  // OpenSSL wants a pointer even for an empty input
  Bytes key(length);
  if (PKCS5_PBKDF2_HMAC(
          password.empty() ? reinterpret_cast<const char*>(&kEmpty) : reinterpret_cast<const char*>(password.data()),
          static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(), static_cast<int>(salt.size()),
          iterations, EVP_sha1(), static_cast<int>(length), key.data()) != 1) {
    // Errors queue up per thread, so the entry is removed before another OpenSSL call could
    // mistake it for its own.
    ERR_clear_error();
    return {false, {}, "PBKDF2 failed"};
  }
  return {true, std::move(key), {}};
}

}  // namespace engine::crypto
