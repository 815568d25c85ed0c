#pragma once
// Writes the stored settings' files: at once, or on a thread of its own so that a frame's save
// does not wait for the disk. Queued writes are done one after another in the order they were
// handed in, each as durably as one written at once (a new file synced, then renamed over the
// old one), so a kill at any moment leaves every file whole, old or new.

#include <filesystem>
#include <string>

namespace engine {

class PrefsWriter {
 public:
  // Writes and syncs `contents` to `path` now; false when any step failed.
  static bool WriteNow(const std::filesystem::path& path, const std::string& contents);
  // Hands the write to the writer's thread and returns.
  static void WriteLater(std::filesystem::path path, std::string contents);
  // Waits until every write handed in is done.
  static void Finish();
  // The file of a queued write that failed since the last call, or an empty path.
  static std::filesystem::path TakeFailure();
};

}  // namespace engine
