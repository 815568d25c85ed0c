/*
 * Enciphers and deciphers texts and byte arrays under one key and IV held by the object. The text
 * overloads only convert (UTF-16LE on the plain side, Base64 on the cipher side) and pass through
 * the byte overloads, down to EncryptToBytes and DecryptToBytes, which alone check for a key and
 * call the AES routine. Failures come back as results whose error text is handed up unchanged.
 */
#include "toolkit/store/RijndaelCrypt.h"

#include "engine/Log.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/text/Utf8.h"

namespace {

using engine::crypto::Aes256Cbc;

constexpr const char* kNoKey = "Password is null or is less than 16 bytes";

std::string ArgumentError(std::string_view argument, std::string_view message) {
  return std::string(message) + " (argument " + std::string(argument) + ")";
}

}  // namespace

// The length is counted in UTF-16 code units, not in UTF-8 bytes: 16 units become 32 bytes,
// exactly the key size Assign needs. Units after the sixteenth do not enter the key.
RijndaelCrypt::RijndaelCrypt(std::string_view password) {
  if (engine::text::Utf8::Utf16Length(password) < 16) {
    error_ = ArgumentError("password", "Password must be at least 16 char long");
    return;
  }
  const Bytes material = engine::text::Utf8::ToUtf16Le(password);
  Assign(material);
}

RijndaelCrypt::RijndaelCrypt(std::span<const std::uint8_t> password) {
  if (password.size() < 16) {
    error_ = ArgumentError("password", "Password must be at least 16 bytes long");
    return;
  }
  if (password.size() < Aes256Cbc::kKeySize) {
    error_ = "Password must be at least 32 byte in length";
    engine::Log::Error(error_);
    return;
  }
  Assign(password);
}

// The material must hold at least kKeySize bytes, or the iterators would run past its end; each
// caller checks this first.
void RijndaelCrypt::Assign(std::span<const std::uint8_t> material) {
  m_Password.assign(material.begin(), material.begin() + Aes256Cbc::kKeySize);
  m_IV.assign(material.begin(), material.begin() + Aes256Cbc::kIvSize);
}

ZStatus RijndaelCrypt::SetPassword(std::span<const std::uint8_t> password) {
  if (password.size() < Aes256Cbc::kKeySize) return ZStatus::Failure("Password must be at least 32 byte in length");
  Assign(password);
  return ZSuccess();
}

// Empty text is refused here, while the byte overload has no such test. The temporary UTF-16LE
// buffer behind the span lives until the nested call returns.
ZResult<std::string> RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
  if (plaintext.empty()) return ZResult<std::string>::Failure(ArgumentError("plaintext", "Plaintext is null"));
  return EncryptToString(std::span<const std::uint8_t>(engine::text::Utf8::ToUtf16Le(plaintext)));
}

ZResult<std::string> RijndaelCrypt::EncryptToString(std::span<const std::uint8_t> plaintext) const {
  auto cipher = EncryptToBytes(plaintext);
  if (!cipher) return ZResult<std::string>::FailureOf(cipher);
  return ZResult<std::string>::Success(engine::crypto::Base64::Encode(cipher.value));
}

ZResult<RijndaelCrypt::Bytes> RijndaelCrypt::EncryptToBytes(std::span<const std::uint8_t> plaintext) const {
  // An object whose password was refused has an empty m_Password, so this stops before the cipher
  // gets a key of the wrong size.
  if (!valid()) return ZResult<Bytes>::Failure(kNoKey);
  auto result = Aes256Cbc::Encrypt(m_Password, m_IV, plaintext);
  if (!result) return ZResult<Bytes>::Failure(result.error);
  return ZResult<Bytes>::Success(std::move(result.bytes));
}

ZResult<std::string> RijndaelCrypt::DecryptToString(std::string_view encdata) const {
  if (encdata.empty()) return ZResult<std::string>::Failure(ArgumentError("encdata", "Encrypted data is null"));
  auto bytes = engine::crypto::Base64::Decode(encdata);
  if (!bytes) return ZResult<std::string>::Failure(bytes.error);
  return DecryptToString(std::span<const std::uint8_t>(bytes.bytes));
}

// Reverses the text form of EncryptToString: the deciphered bytes are read as UTF-16LE and
// returned as UTF-8.
ZResult<std::string> RijndaelCrypt::DecryptToString(std::span<const std::uint8_t> encdata) const {
  auto plain = DecryptToBytes(encdata);
  if (!plain) return ZResult<std::string>::FailureOf(plain);
  return ZResult<std::string>::Success(engine::text::Utf8::FromUtf16Le(plain.value));
}

ZResult<RijndaelCrypt::Bytes> RijndaelCrypt::DecryptToBytes(std::span<const std::uint8_t> encdata) const {
  if (!valid()) return ZResult<Bytes>::Failure(kNoKey);
  auto result = Aes256Cbc::Decrypt(m_Password, m_IV, encdata);
  if (!result) return ZResult<Bytes>::Failure(result.error);
  return ZResult<Bytes>::Success(std::move(result.bytes));
}
