#pragma once
// Whole records kept enciphered in the file-backed preferences store: a record is written as
// JSON (its declared fields), the bytes Base64-encoded, the text enciphered with
// Quillmarsh::Basic::Security under the default password, and set under the key; Commit writes the
// store to its file.

#include <cstdint>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/json/JsonMapper.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Security.h"
#include "toolkit/basic/data/FilePreferences.h"
#include "toolkit/store/ZResult.h"

namespace Quillmarsh::Basic::Data {

class Serialize {
 public:
  enum class Key : int32_t { SaveData_Tanglewood = 0, StageStarsData = 1 };

  // An absent record logs and stores nothing. The store is not flushed here.
  template <engine::record::Record T>
  static ZStatus Save(const std::string& key, const T* serializableObject) {
    if (serializableObject == nullptr) {
      Debug::Log("serializableObjectが設定されていません。");
      return ZStatus::Failure("no record given");
    }
    const std::string json = engine::json::ToJson(*serializableObject);
    auto cipher = Security::EncryptString(engine::crypto::Base64::Encode(engine::crypto::AsBytes(json)));
    if (!cipher) return ZStatus::FailureOf(cipher);
    FilePreferences::SetString(key, cipher.value);
    return ZSuccess();
  }

  // T's default when the key is missing; a failure for a text that does not decipher or map.
  template <engine::record::Record T>
  static ZResult<T> Load(const std::string& key) {
    if (!FilePreferences::HasKey(key)) return ZResult<T>::Success(T{});
    auto text = Security::DecryptString(FilePreferences::GetString(key));
    if (!text) return ZResult<T>::FailureOf(text);
    auto bytes = engine::crypto::Base64::Decode(text.value);
    if (!bytes) return ZResult<T>::Failure(bytes.error);
    auto record = engine::json::FromJson<T>(engine::crypto::ToText(bytes.bytes));
    if (!record) return ZResult<T>::Failure(record.error);
    return ZResult<T>::Success(std::move(record.value));
  }

  // Writes the file-backed store to its file: after it returns true every value set so far is in
  // the file.
  static bool Commit() { return FilePreferences::Flush(); }
};

}  // namespace Quillmarsh::Basic::Data
