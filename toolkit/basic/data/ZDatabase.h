#pragma once
// Static typed loads and a type-dispatching save over the key-value store (plain forms only);
// records of other types are kept as JSON text. Each call reaches the store through
// MonoSingleton<::ZDatabase>::instance(), which makes the store when the scene has none.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonMapper.h"
#include "engine/text/InvariantNumber.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/TextForm.h"
#include "toolkit/store/ZDatabase.h"

namespace Quillmarsh::Basic::Data {

class ZDatabase {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static bool LoadBool(const std::string& key, bool defaultValue) { return Store().ReadBool(key, defaultValue); }
  static ZResult<std::optional<Bytes>> LoadBytes(const std::string& key) { return Store().ReadBytes(key); }
  static float LoadFloat(const std::string& key, float defaultValue) { return Store().ReadFloat(key, defaultValue); }
  static int32_t LoadInt(const std::string& key, int32_t defaultValue) { return Store().ReadInt(key, defaultValue); }
  static std::string LoadString(const std::string& key) { return Store().ReadString(key); }
  static engine::Vector2 LoadVector2(const std::string& key) { return Store().ReadVector2(key); }
  static engine::Vector3 LoadVector3(const std::string& key) { return Store().ReadVector3(key); }
  static engine::Vector4 LoadVector4(const std::string& key) { return Store().ReadVector4(key); }
  static ZResult<std::shared_ptr<engine::Texture2D>> LoadKestruneTexture2D(const std::string& key) {
    return Store().ReadTexture2D(key);
  }

  // Stores by the type of `data`: the plain write for bool, bytes, float, integer, text, texture
  // and vectors, JSON text for a declared record, nothing for any other type. An empty key is logged
  // and used; absent data is logged and nothing is stored.
  template <class T>
  static void Save(const std::string& key, const T* data) {
    if (key.empty()) Debug::Log("keyが設定されていません。");
    if (data == nullptr) {
      Debug::Log("dataが設定されていません。");
      return;
    }
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
      Store().Write(key, *data);
      Logged(key, toolkit::TextForm(*data).value_or(""));
    } else if constexpr (std::is_same_v<T, Bytes>) {
      Store().Write(key, std::span<const std::uint8_t>(*data));
      Logged(key, std::to_string(data->size()) + " bytes");
    } else if constexpr (std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                         std::is_same_v<T, engine::Vector4>) {
      Store().Write(key, *data);
      Logged(key, VectorText(*data));
    } else if constexpr (std::is_same_v<T, engine::Texture2D>) {
      Store().Write(key, *data);
      Logged(key, data->name() + " (" + std::to_string(data->width()) + " x " + std::to_string(data->height()) + ")");
    } else if constexpr (engine::record::Record<T>) {
      const std::string json = engine::json::ToJson(*data);
      if (json.empty()) {
        Debug::Log("jsonの生成に失敗しました。");
        return;
      }
      Store().Write(key, std::string_view(json));
      Logged(key, json);
    }
  }

  // The record kept as JSON under the key; defaultValue when there is none or it does not read.
  template <engine::record::Record T>
  static T Load(const std::string& key, const T& defaultValue) {
    const std::string text = Store().ReadString(key);
    if (text.empty()) return defaultValue;
    auto record = engine::json::FromJson<T>(text);
    if (!record) {
      Debug::Log("読み込みに失敗しました。");
      return defaultValue;
    }
    return record.value;
  }

 private:
  static ::ZDatabase& Store() { return *::ZDatabase::instance(); }
  static void Logged(const std::string& key, const std::string& value) {
    Debug::Log("Key : " + key + "\nSave : " + value);
  }
  static std::string VectorText(const engine::Vector2& v) {
    return "(" + engine::text::InvariantNumber::Format(v.x) + ", " + engine::text::InvariantNumber::Format(v.y) + ")";
  }
  static std::string VectorText(const engine::Vector3& v) {
    return "(" + engine::text::InvariantNumber::Format(v.x) + ", " + engine::text::InvariantNumber::Format(v.y) + ", " +
           engine::text::InvariantNumber::Format(v.z) + ")";
  }
  static std::string VectorText(const engine::Vector4& v) {
    return "(" + engine::text::InvariantNumber::Format(v.x) + ", " + engine::text::InvariantNumber::Format(v.y) + ", " +
           engine::text::InvariantNumber::Format(v.z) + ", " + engine::text::InvariantNumber::Format(v.w) + ")";
  }
};

}  // namespace Quillmarsh::Basic::Data
