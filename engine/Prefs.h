#pragma once
// Stored settings: 32-bit integers, 32-bit floats and texts by key in one namespace. Changes
// live in memory until Save (the app also saves on pause and quit). The store is a file in the
// app data folder written atomically, in two alternating generations with a checksum: a
// damaged newest file is detected and the previous generation is read instead. The world steps
// each frame inside a SaveBatch: however many saves a frame asks for, the file is written once,
// after the frame, on the writer's own thread (PrefsWriter), so no frame waits for the disk.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  // GetString without a copy, for values read every frame: valid until the store next changes.
  static std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store if anything changed; false (with a logged error) when the write failed.
  // Inside a SaveBatch the write waits for the batch's end (and the answer is true); a write
  // that then fails is logged and done again at the next save.
  static bool Save();
  // Writes the store now and waits for the disk, inside a batch too: for a change that must be
  // on disk before what follows it (a repaired database's mark, a pause after which the phone
  // may end the app).
  static bool SaveNow();

  // While one is open, Save only marks the store for writing; the outermost one's end hands the
  // write to the writer's thread.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  // The store's file name inside the app data folder ("prefs" → prefs.0 and prefs.1).
  static constexpr const char* kFileStem = "prefs";
  // Waits for the writes under way, then forgets the in-memory store; the next read loads from
  // the current app data folder.
  static void Reset();
};

}  // namespace engine
