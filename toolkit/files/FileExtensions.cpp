/*
 * Reads and writes whole text files below the persistent data folder. Both directions go through
 * FullPath, so the same short path reaches the same file. Writing makes the file through
 * CreateFile and then fills it through a second stream; reading takes the raw bytes and lets
 * DecodeText turn them into UTF-8 by their leading mark.
 */
#include "toolkit/files/FileExtensions.h"

#include <filesystem>
#include <iterator>
#include <span>
#include <system_error>
#include <vector>

#include "engine/Application.h"
#include "engine/text/Utf8.h"
#include "toolkit/Debug.h"
#include "toolkit/files/FileCreation.h"

namespace QM {
namespace {

// The content as UTF-8: a UTF-8 mark is dropped, UTF-16 text (either byte order) is converted.
std::string DecodeText(std::string bytes) {
  // Compares as unsigned char, since a plain char may be signed and 0xEF would then never match.
  // Text shorter than the mark does not match.
  auto starts = [&](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size()) return false;
    size_t i = 0;
    for (unsigned char m : mark) {
      if (static_cast<unsigned char>(bytes[i++]) != m) return false;
    }
    return true;
  };
  if (starts({0xEF, 0xBB, 0xBF})) return bytes.substr(3);
  const bool littleEndian = starts({0xFF, 0xFE});
  // Bytes without a known mark are returned as they are, with no check that they are UTF-8.
  if (!littleEndian && !starts({0xFE, 0xFF})) return bytes;
  std::vector<uint8_t> units(bytes.begin() + 2, bytes.end());
  if (!littleEndian) {
    // Swaps each pair into little-endian order for the converter: after the mark FE FF, the bytes
    // 00 41 become 41 00, the letter A. An odd last byte stays where it is.
    for (size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
  }
  return engine::text::Utf8::FromUtf16Le(std::span<const uint8_t>(units));
}

}  // namespace

std::unique_ptr<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
  return toolkit::files::CreateReadWrite(path, force, toolkit::files::FailureLog::Detailed);
}

std::string FileExtensions::FullPath(std::string_view path) {
  std::string full = engine::Application::persistentDataPath() + "/" + std::string(path);
  // The search covers the whole string, not just its end: "notes" becomes "notes.txt", while
  // "notes.txt.bak" stays unchanged.
  if (full.find(".txt") == std::string::npos) full += ".txt";
  return full;
}

bool FileExtensions::WriteTextFile(std::string_view path, std::string_view text) {
  const std::string full = FullPath(path);
  Debug::Log("FileExtensions.WriteTextFile(string path, string text) Path : " + full);
  auto made = CreateFile(full, true);
  if (!made) return false;
  // The first stream only serves to make the folder and a fresh file; it is closed before the file
  // is opened again for writing.
  made->close();
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  // Tested after close, because buffered text may reach the disk only then and a failed flush
  // shows up in the stream state.
  if (!out) {
    Debug::LogWarning("FileExtensions.WriteTextFile: the text could not be written to " + full);
    return false;
  }
  return true;
}

std::string FileExtensions::ReadTextFile(std::string_view path) {
  const std::string full = FullPath(path);
  Debug::Log("FileExtensions.ReadTextFile(string path) Path : " + full);
  std::error_code ec;
  if (!std::filesystem::exists(full, ec) || std::filesystem::is_directory(full, ec)) return "";
  std::ifstream in(full, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    Debug::LogWarning("FileExtensions.ReadTextFile: the file could not be read: " + full);
    return "";
  }
  std::string text = DecodeText(std::move(bytes));
  Debug::Log(text);
  return text;
}

}  // namespace QM
