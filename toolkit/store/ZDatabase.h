#pragma once
// A typed key-value store over the engine's stored settings: texts, 32-bit integers and floats
// natively, and vectors, byte arrays, bools and GUIDs mapped onto them by key prefixes and text
// forms, each either in the clear (Write / Read...) or enciphered (WriteEnc / ReadEnc...) with the
// store's RijndaelCrypt. Every write saves the stored settings at once; nothing is cached.
//
// Layout for a key K (Enc(x): the enciphered text of x; numbers as invariant decimal text):
//   text           K: the text                          K: Enc(text)
//   integer        K: integer setting                   K: Enc(decimal)
//   float          K: float setting                     K: Enc(decimal)
//   2-/3-/4-vector "V1_"+K … "V4_"+K: floats             the same keys: Enc(decimal) each
//   bytes          K: Base64                            K: Enc(Base64)
//   bool           K: integer 1 or 0                    K: Enc("1" or "0")
//   GUID           K: lower-case hyphenated text        K: Enc(that text)
//   texture        K: Base64 of the PNG, "T2DH_"+K / "T2DW_"+K: height / width (integers); in the clear only
// A missing key reads as the default named by each read; a cipher or text error fails the read or
// write and stores nothing.
//
// The database key is a setting (DatabaseKey / SetDatabaseKey, default DBKeyStr), never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/media/Texture2D.h"
#include "engine/text/Guid.h"
#include "toolkit/store/MonoSingleton.h"
#include "toolkit/store/RijndaelCrypt.h"
#include "toolkit/store/ZResult.h"

class ZDatabase : public MonoSingleton<ZDatabase> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr const char* DBKeyStr =
      "{9F3A6C1E-52B7-4D08-A6E3-7C19B5D24F80}{E04B7D92-3C61-48AF-9B25-D6F8A0C3147E}";
  static constexpr const char* STR_PrefixFormat = "{0}{1}";
  static constexpr const char* PrefixV1 = "V1_";
  static constexpr const char* PrefixV2 = "V2_";
  static constexpr const char* PrefixV3 = "V3_";
  static constexpr const char* PrefixV4 = "V4_";
  static constexpr const char* PrefixT2DHeight = "T2DH_";
  static constexpr const char* PrefixT2DWidth = "T2DW_";

  // The configured database key text (at least 16 characters); a store made afterwards uses it.
  static const std::string& DatabaseKey();
  // False (key kept) for a text shorter than 16 characters.
  static bool SetDatabaseKey(std::string key);
  static void ResetDatabaseKey();

  // The cipher is made when the store wakes; it registers only through instance().
  void Awake() override;
  void Start() override;

  // At least 32 bytes; values written under the old key can no longer be read.
  ZStatus ChangeDBKey(std::span<const std::uint8_t> newKey);
  const RijndaelCrypt& crypt() const { return crypt_; }

  // ---- in the clear
  void Write(const std::string& fieldName, std::string_view value);
  void Write(const std::string& fieldName, const char* value) { Write(fieldName, std::string_view(value)); }
  void Write(const std::string& fieldName, int32_t value);
  void Write(const std::string& fieldName, float value);
  void Write(const std::string& fieldName, engine::Vector2 value);
  void Write(const std::string& fieldName, engine::Vector3 value);
  void Write(const std::string& fieldName, engine::Vector4 value);
  void Write(const std::string& fieldName, std::span<const std::uint8_t> value);
  void Write(const std::string& fieldName, bool value);
  void Write(const std::string& fieldName, const engine::text::Guid& value);
  // The picture as PNG; its height and width beside it.
  void Write(const std::string& fieldName, const engine::Texture2D& value);

  std::string ReadString(const std::string& fieldName) const;
  int32_t ReadInt(const std::string& fieldName, int32_t defaultValue) const;
  float ReadFloat(const std::string& fieldName, float defaultValue) const;
  engine::Vector2 ReadVector2(const std::string& fieldName) const;
  engine::Vector3 ReadVector3(const std::string& fieldName) const;
  engine::Vector4 ReadVector4(const std::string& fieldName) const;
  ZResult<std::optional<Bytes>> ReadBytes(const std::string& fieldName) const;
  bool ReadBool(const std::string& fieldName, bool defaultValue) const;
  ZResult<std::optional<engine::text::Guid>> ReadGuid(const std::string& fieldName) const;
  // A new texture with the stored picture; null when the key is missing.
  ZResult<std::shared_ptr<engine::Texture2D>> ReadTexture2D(const std::string& fieldName) const;

  // ---- enciphered
  ZStatus WriteEnc(const std::string& fieldName, std::string_view value);
  ZStatus WriteEnc(const std::string& fieldName, const char* value) {
    return WriteEnc(fieldName, std::string_view(value));
  }
  ZStatus WriteEnc(const std::string& fieldName, int32_t value);
  ZStatus WriteEnc(const std::string& fieldName, float value);
  ZStatus WriteEnc(const std::string& fieldName, engine::Vector2 value);
  ZStatus WriteEnc(const std::string& fieldName, engine::Vector3 value);
  ZStatus WriteEnc(const std::string& fieldName, engine::Vector4 value);
  ZStatus WriteEnc(const std::string& fieldName, std::span<const std::uint8_t> value);
  ZStatus WriteEnc(const std::string& fieldName, bool value);
  ZStatus WriteEnc(const std::string& fieldName, const engine::text::Guid& value);

  ZResult<std::string> ReadEncString(const std::string& fieldName) const;
  ZResult<int32_t> ReadEncInt(const std::string& fieldName, int32_t defaultValue) const;
  ZResult<float> ReadEncFloat(const std::string& fieldName, float defaultValue) const;
  ZResult<engine::Vector2> ReadEncVector2(const std::string& fieldName) const;
  ZResult<engine::Vector3> ReadEncVector3(const std::string& fieldName) const;
  ZResult<engine::Vector4> ReadEncVector4(const std::string& fieldName) const;
  ZResult<std::optional<Bytes>> ReadEncBytes(const std::string& fieldName) const;
  ZResult<bool> ReadEncBool(const std::string& fieldName, bool defaultValue) const;
  ZResult<std::optional<engine::text::Guid>> ReadEncGuid(const std::string& fieldName) const;

 private:
  ZStatus WriteEncText(const std::string& key, std::string_view text);
  // The deciphered text under a key, or nothing when the key is missing.
  ZResult<std::optional<std::string>> ReadEncText(const std::string& key) const;
  template <class V>
  ZStatus WriteEncComponents(const std::string& fieldName, const V& value, int count);
  template <class V>
  ZResult<V> ReadEncComponents(const std::string& fieldName, int count) const;

  RijndaelCrypt crypt_{std::string_view(DBKeyStr)};
};
