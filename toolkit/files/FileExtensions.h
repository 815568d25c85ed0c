#pragma once
// File helpers of the newest toolkit generation: making a file (failures logged with the path,
// the error and hints about write permissions), and whole text files in the app's data folder.

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace QM {

class FileExtensions {
 public:
  // As Quill::FileCustom::Create, with the detailed failure lines.
  static std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force = true);

  // "<app data folder>/<path>", with ".txt" appended unless the result already contains ".txt".
  static std::string FullPath(std::string_view path);
  // Replaces the file's content by `text` in UTF-8 without a byte-order mark. False when the file
  // could not be made (logged by CreateFile) or written (logged here).
  static bool WriteTextFile(std::string_view path, std::string_view text);
  // The file's whole content ("" when there is none; nothing is made). A UTF-8 or UTF-16
  // byte-order mark is honoured. A file that cannot be read is logged and reads as "".
  static std::string ReadTextFile(std::string_view path);
};

}  // namespace QM
