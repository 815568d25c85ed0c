/*
 * Turns a path into an open read-write stream in fixed steps: make the folder, look for the file,
 * then open it as it is or remove it and make it anew. Each step relies on the one before, and the
 * first failure ends the call with null. File system calls use the error_code forms, which report
 * instead of throwing.
 */
#include "toolkit/files/FileCreation.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "toolkit/Debug.h"

namespace toolkit::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderFailed = "フォルダ作成失敗";
constexpr const char* kCreateFailed = "ファイル作成失敗";
constexpr const char* kDeleteFailed = "ファイル削除失敗";
constexpr const char* kOpenFailed = "ファイルオープン";

void LogFailure(FailureLog log, const char* title, const std::string& path, const std::string& error) {
  if (log == FailureLog::Title) {
    Debug::Log(title);
    return;
  }
  Debug::Log(
      std::string(title) + "\nPath : " + path + "\nException : " + error +
      "\nパーミッションを許可していない可能性があります\nOtherSettingsのWriteAccessがExternal(SDCard)になっていない可能性があります");
}

// Opens with the given mode; the system's reason for a failure goes to `error`.
std::unique_ptr<std::fstream> Open(const std::string& path, std::ios::openmode mode, std::string& error) {
  // Cleared first because a successful call leaves an old errno standing, and a stale value would
  // give a false reason below.
  errno = 0;
  auto stream = std::make_unique<std::fstream>(path, mode);
  if (stream->is_open()) return stream;
  error = errno != 0 ? std::strerror(errno) : "the file cannot be opened";
  return nullptr;
}

}  // namespace

std::unique_ptr<std::fstream> CreateReadWrite(const std::string& path, bool force, FailureLog log) {
  if (path.empty()) return nullptr;
  const fs::path file(path);
  const std::string folder = file.parent_path().string();
  std::error_code ec;
  // A bare name such as "save.txt" has no parent and is refused; "data/save.txt" gives "data".
  if (folder.empty()) {
    LogFailure(log, kFolderFailed, folder, "the path has no folder part");
    return nullptr;
  }
  fs::create_directories(folder, ec);
  // The error code is tested, not the result, because create_directories also returns false when
  // the folder is already there.
  if (ec) {
    LogFailure(log, kFolderFailed, folder, ec.message());
    return nullptr;
  }
  const auto readWrite = std::ios::in | std::ios::out | std::ios::binary;
  std::string error;
  // A directory at the path counts as no file, so it is never removed; the open further down fails
  // and is logged instead.
  const bool exists = fs::exists(file, ec) && !fs::is_directory(file, ec);
  if (exists && !force) {
    auto stream = Open(path, readWrite, error);
    if (!stream) LogFailure(log, kOpenFailed, path, error);
    return stream;
  }
  // remove also returns false without an error when the file has vanished meanwhile, hence the
  // fixed text.
  if (exists && !fs::remove(file, ec)) {
    LogFailure(log, kDeleteFailed, path, ec ? ec.message() : "the file cannot be deleted");
    return nullptr;
  }
  // Opening with in and out alone needs an existing file; trunc is what lets the stream create
  // one.
  auto stream = Open(path, readWrite | std::ios::trunc, error);
  if (!stream) LogFailure(log, kCreateFailed, path, error);
  return stream;
}

}  // namespace toolkit::files
