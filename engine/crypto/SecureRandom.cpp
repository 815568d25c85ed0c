/*
 * Fills a buffer of any size from OpenSSL, in chunks because RAND_bytes takes an int length.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/Log.h"

namespace engine::crypto {

bool SecureRandom::Fill(std::span<std::uint8_t> buffer) {
  for (auto bytes = buffer; !bytes.empty();) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
    if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
      ERR_clear_error();
      // Clears the whole buffer, not just the current chunk, so no partly random result is left.
      std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
      Log::Error("the system's random generator gave no bytes");
      return false;
    }
    bytes = bytes.subspan(chunk);
  }
  return true;
}

}  // namespace engine::crypto
