/*
 * Turns text into Base64 ciphertext and back, deriving key and IV anew on each call. Both
 * directions go through GenerateKeyFromPassword, which reads the salt from the shared settings, so
 * a text can be read back only while the salt is the one it was enciphered with. The overloads
 * without a password take that from the same settings. A failing step ends the call, and its error
 * comes back in the result.
 */
#include "toolkit/basic/Security.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"

namespace Quillmarsh::Basic {

namespace {

using engine::crypto::AsBytes;

struct Settings {
  std::string password = Security::kDefaultPassword;
  std::string salt = Security::kDefaultSalt;
};

// Built on first use, so the settings are ready even for a call made during another file's static
// initialisation.
Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace

// The reference leads into the shared settings, so a later SetPassword or ResetSettings changes
// the text seen through it.
const std::string& Security::Password() { return settings().password; }
void Security::SetPassword(std::string password) { settings().password = std::move(password); }
const std::string& Security::Salt() { return settings().salt; }
void Security::SetSalt(std::string salt) { settings().salt = std::move(salt); }
void Security::ResetSettings() { settings() = Settings{}; }

// Sizes are in bits. A failure returns before either vector is assigned, so key and iv then keep
// their old contents.
ZStatus Security::GenerateKeyFromPassword(std::string_view password, int keySize, std::vector<std::uint8_t>& key,
                                          int blockSize, std::vector<std::uint8_t>& iv) {
  if (keySize <= 0 || blockSize <= 0 || keySize % 8 != 0 || blockSize % 8 != 0)
    return ZStatus::Failure("key and block sizes must be positive multiples of 8 bits");
  const size_t keyBytes = static_cast<size_t>(keySize / 8);
  const size_t ivBytes = static_cast<size_t>(blockSize / 8);
  // One stream is cut in two: sizes 256 and 128 ask for 32 + 16 = 48 bytes, bytes 0 to 31 for the
  // key and 32 to 47 for the IV. Two separate derivations would both start at byte 0 and give
  // another IV, and existing data would no longer decrypt.
  auto stream = engine::crypto::Pbkdf2::HmacSha1(AsBytes(password), AsBytes(Salt()), 1000, keyBytes + ivBytes);
  if (!stream) return ZStatus::Failure(stream.error);
  key.assign(stream.bytes.begin(), stream.bytes.begin() + static_cast<std::ptrdiff_t>(keyBytes));
  iv.assign(stream.bytes.begin() + static_cast<std::ptrdiff_t>(keyBytes), stream.bytes.end());
  return ZSuccess();
}

ZResult<std::string> Security::EncryptString(std::string_view sourceString, std::string_view password) {
  std::vector<std::uint8_t> key, iv;
  if (auto derived = GenerateKeyFromPassword(password, 256, key, 128, iv); !derived)
    return ZResult<std::string>::FailureOf(derived);
  auto cipher = engine::crypto::Aes256Cbc::Encrypt(key, iv, AsBytes(sourceString));
  if (!cipher) return ZResult<std::string>::Failure(cipher.error);
  return ZResult<std::string>::Success(engine::crypto::Base64::Encode(cipher.bytes));
}

ZResult<std::string> Security::EncryptString(std::string_view sourceString) {
  return EncryptString(sourceString, Password());
}

ZResult<std::string> Security::DecryptString(std::string_view sourceString, std::string_view password) {
  // Decoding comes first, so malformed Base64 fails before the costly key derivation.
  auto cipher = engine::crypto::Base64::Decode(sourceString);
  if (!cipher) return ZResult<std::string>::Failure(cipher.error);
  std::vector<std::uint8_t> key, iv;
  if (auto derived = GenerateKeyFromPassword(password, 256, key, 128, iv); !derived)
    return ZResult<std::string>::FailureOf(derived);
  auto plain = engine::crypto::Aes256Cbc::Decrypt(key, iv, cipher.bytes);
  if (!plain) return ZResult<std::string>::Failure(plain.error);
  return ZResult<std::string>::Success(engine::crypto::ToText(plain.bytes));
}

ZResult<std::string> Security::DecryptString(std::string_view sourceString) {
  return DecryptString(sourceString, Password());
}

}  // namespace Quillmarsh::Basic
