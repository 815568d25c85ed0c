#pragma once
// File making of the middle toolkit generation.

#include <fstream>
#include <memory>
#include <string>

namespace Quill {

class FileCustom {
 public:
  // An open read-write stream of the file at `path`, or none. The folder part is made first; an
  // existing file is deleted and made anew when `force` is set, else opened unchanged. Failures
  // log only their title ("フォルダ作成失敗", "ファイル作成失敗", "ファイル削除失敗",
  // "ファイルオープン"); an empty path gives none.
  static std::unique_ptr<std::fstream> Create(const std::string& path, bool force = true);
};

}  // namespace Quill
