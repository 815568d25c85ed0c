#pragma once
// A key-value store of texts kept in a file of its own in the app data folder
// ("serialize.prefs", a JSON object), apart from the engine's stored settings: changed in memory
// by SetString and written to the file only by Flush, atomically (a crash leaves the old file).

#include <string>

namespace Quillmarsh::Basic::Data {

class FilePreferences {
 public:
  static constexpr const char* kFileName = "serialize.prefs";

  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  // Writes every value set so far to the file; false (with a logged error) when that failed.
  static bool Flush();
  // Forgets the values in memory; the next read loads the file of the current app data folder.
  static void Reset();
};

}  // namespace Quillmarsh::Basic::Data
