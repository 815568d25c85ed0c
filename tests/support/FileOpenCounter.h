#pragma once
// Counts how often a file is opened from now on (by this process or any other), through inotify.
// Opens and closes are watched together: inotify folds repeated identical events into one, and
// the closes between the opens keep them apart.

#include <filesystem>

namespace testsupport {

class FileOpenCounter {
 public:
  explicit FileOpenCounter(const std::filesystem::path& file);
  ~FileOpenCounter();
  FileOpenCounter(const FileOpenCounter&) = delete;
  FileOpenCounter& operator=(const FileOpenCounter&) = delete;

  // Opens since the counter was made; -1 when the file could not be watched.
  int Opens();

 private:
  int watch_ = -1;
  int opens_ = 0;
};

}  // namespace testsupport
