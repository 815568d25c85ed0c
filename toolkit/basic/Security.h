#pragma once
// Text encryption of the oldest toolkit generation: AES-256-CBC with PKCS#7 over the UTF-8 bytes
// of a text, output as Base64. Key and IV come from the password by PBKDF2-HMAC-SHA1 with 1000
// iterations over the salt text's UTF-8 bytes: one output stream, the key its first 32 bytes and
// the IV the next 16. Equal texts give equal ciphertexts; data enciphered with one password and
// salt can be read only with the same two.
//
// The default password and the salt are settings (kept here, never logged) with the shipped
// defaults below.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/store/ZResult.h"

namespace Quillmarsh::Basic {

class Security {
 public:
  static constexpr const char* kDefaultPassword = "Qm7hK2pX9sLw4RtB";
  static constexpr const char* kDefaultSalt = "Cageはむすたーのいえ7";

  static const std::string& Password();
  static void SetPassword(std::string password);
  static const std::string& Salt();
  static void SetSalt(std::string salt);
  static void ResetSettings();

  static ZResult<std::string> EncryptString(std::string_view sourceString, std::string_view password);
  static ZResult<std::string> EncryptString(std::string_view sourceString);
  static ZResult<std::string> DecryptString(std::string_view sourceString, std::string_view password);
  static ZResult<std::string> DecryptString(std::string_view sourceString);

  // Fills key (keySize / 8 bytes) and iv (blockSize / 8 bytes) from the password and the salt.
  static ZStatus GenerateKeyFromPassword(std::string_view password, int keySize, std::vector<std::uint8_t>& key,
                                         int blockSize, std::vector<std::uint8_t>& iv);
};

}  // namespace Quillmarsh::Basic
