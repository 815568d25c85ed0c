/*
 * Keeps the key-value texts in one in-memory map that the first access fills from the JSON file.
 * Reads and SetString work on that map through Loaded; Flush writes the whole map back, and Reset
 * drops it together with whatever was not flushed.
 */
#include "toolkit/basic/data/FilePreferences.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/store/AtomicFile.h"

namespace Quillmarsh::Basic::Data {

namespace {

struct Store {
  bool loaded = false;
  std::map<std::string, std::string> values;
};

Store& store() {
  static Store s;
  return s;
}

ENGINE_STATIC_RESET(&FilePreferences::Reset);

std::filesystem::path File() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / FilePreferences::kFileName;
}

Store& Loaded() {
  Store& s = store();
  if (s.loaded) return s;
  // Set before the file is read, so a missing or malformed file is not tried again until Reset.
  s.loaded = true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(File(), ec)) return s;
  const auto text = [] {
    std::FILE* f = std::fopen(File().c_str(), "rb");
    std::string bytes;
    if (f == nullptr) return bytes;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
  }();
  // With exceptions turned off, bad JSON or an empty text gives a discarded value, which fails the
  // is_object test below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    Debug::LogWarning("FilePreferences: the file does not hold a key-value object; starting empty");
    return s;
  }
  for (const auto& [key, value] : json.items()) {
    // Entries that are not strings are skipped, so the next Flush writes the file without them.
    if (value.is_string()) s.values[key] = value.get<std::string>();
  }
  return s;
}

}  // namespace

bool FilePreferences::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

std::string FilePreferences::GetString(const std::string& key) {
  const auto& values = Loaded().values;
  const auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }

bool FilePreferences::Flush() {
  nlohmann::json json = nlohmann::json::object();
  // Going through Loaded keeps the keys already in the file, even when nothing was read before
  // this call.
  for (const auto& [key, value] : Loaded().values) json[key] = value;
  std::error_code ignored;
  std::filesystem::create_directories(File().parent_path(), ignored);
  std::string error;
  if (toolkit::WriteFileAtomically(File(), json.dump(), error)) return true;
  Debug::LogError("FilePreferences: " + error);
  return false;
}

void FilePreferences::Reset() { store() = Store{}; }

}  // namespace Quillmarsh::Basic::Data
