#pragma once
// The store's cipher: AES-256 in CBC mode with PKCS#7 padding, key and IV cut from one key
// material (key = its first 32 bytes, IV = its first 16, which are also the key's first 16), texts
// taken as their UTF-16LE bytes (no byte-order mark) and ciphertexts written as Base64. Every call
// uses the same key and IV, so equal texts give equal ciphertexts: the stored values of earlier
// installs stay readable only with exactly this form.
//
// A cipher made from too short a password holds no key material: every call then fails with
// "Password is null or is less than 16 bytes", and error() tells why the password was refused.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/store/ZResult.h"

class RijndaelCrypt {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // A text password of at least 16 characters; its UTF-16LE bytes are the key material.
  explicit RijndaelCrypt(std::string_view password);
  // At least 32 bytes of key material (16 to 31 bytes are refused with an error log line).
  explicit RijndaelCrypt(std::span<const std::uint8_t> password);

  bool valid() const { return !m_Password.empty(); }
  const std::string& error() const { return error_; }

  const Bytes& Password() const { return m_Password; }
  // Takes at least 32 bytes: key = the first 32, IV = the first 16.
  ZStatus SetPassword(std::span<const std::uint8_t> password);

  ZResult<std::string> EncryptToString(std::string_view plaintext) const;
  ZResult<std::string> EncryptToString(std::span<const std::uint8_t> plaintext) const;
  ZResult<Bytes> EncryptToBytes(std::span<const std::uint8_t> plaintext) const;
  ZResult<std::string> DecryptToString(std::string_view encdata) const;
  ZResult<std::string> DecryptToString(std::span<const std::uint8_t> encdata) const;
  ZResult<Bytes> DecryptToBytes(std::span<const std::uint8_t> encdata) const;

 private:
  // Key = the first 32 bytes of the material, IV = its first 16.
  void Assign(std::span<const std::uint8_t> material);

  Bytes m_IV;        // the CBC initialisation vector (16 bytes)
  Bytes m_Password;  // the AES-256 key (32 bytes)
  std::string error_;
};
