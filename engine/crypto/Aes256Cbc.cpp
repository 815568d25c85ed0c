/*
 * Checks the sizes first, then does both directions of AES-256-CBC through one OpenSSL cipher
 * context. Encrypt and Decrypt differ only in the flag they hand to Run, which returns either the
 * whole output or, through Failure, an error with no bytes. Nothing is kept between calls, so each
 * call needs its own key and IV arguments.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

BytesResult Failure(std::string error) {
  ERR_clear_error();  // leave no stale entry for the next OpenSSL user on this thread (TLS)
  return BytesResult{false, {}, std::move(error)};
}

BytesResult Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                std::span<const std::uint8_t> input, Aes256Cbc::Padding padding) {
  if (key.size() != Aes256Cbc::kKeySize) return Failure("AES-256 needs a 32-byte key");
  if (iv.size() != Aes256Cbc::kIvSize) return Failure("AES-CBC needs a 16-byte IV");
  // The limit leaves a block of headroom, so the cast to int and the sum of written and last both
  // stay within int.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::kBlockSize) return Failure("input is too long");
  const bool padded = padding == Aes256Cbc::Padding::Pkcs7;
  // Encrypting nothing with padding still gives one block, so an empty ciphertext is refused, in
  // unpadded mode too.
  if (!encrypt && (input.empty() || input.size() % Aes256Cbc::kBlockSize != 0)) {
    return Failure("ciphertext is not a whole number of blocks");
  }
  if (encrypt && !padded && input.size() % Aes256Cbc::kBlockSize != 0) {
    return Failure("unpadded plaintext is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context) return Failure("cannot make a cipher context");
  if (EVP_CipherInit_ex2(context.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0) != 1) {
    return Failure("cannot set up AES-256-CBC");
  }
  // Padding adds 1 to 16 bytes: 20 bytes in give 32 out, and 16 in also give 32, which fills this
  // buffer exactly.
  Bytes output(input.size() + Aes256Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return Failure(encrypt ? "encryption failed" : "decryption failed");
  }
  int last = 0;
  // When decrypting, the padding is checked here. With Padding::None there is no such check, so a
  // wrong key still gives ok with garbled bytes.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
    return Failure(encrypt ? "encryption failed" : "decryption failed: wrong key or damaged data");
  }
  output.resize(static_cast<std::size_t>(written + last));
  return BytesResult{true, std::move(output), {}};
}

}  // namespace

BytesResult Aes256Cbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plaintext, Padding padding) {
  return Run(true, key, iv, plaintext, padding);
}

BytesResult Aes256Cbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> ciphertext, Padding padding) {
  return Run(false, key, iv, ciphertext, padding);
}

}  // namespace engine::crypto
