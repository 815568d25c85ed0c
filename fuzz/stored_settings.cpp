// The stored-settings file: any bytes as the newest generation, read back and saved again.
// links: engine

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The initialiser runs on the first input only; the process id in the folder name keeps fuzzers
  // running side by side out of each other's files.
  static const std::filesystem::path folder = [] {
    engine::Log::SetEcho(false);
    auto path = std::filesystem::temp_directory_path() / ("hamster-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Application::SetPersistentDataPath(path.string());
    return path;
  }();
  // Clears the other generation first, so no file left from an earlier input stands beside the
  // bytes written below.
  std::filesystem::remove(folder / (std::string(engine::Prefs::kFileStem) + ".0"));
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // Reset and the reads.
  std::ofstream(folder / (std::string(engine::Prefs::kFileStem) + ".1"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Prefs::Reset();
  (void)engine::Prefs::GetInt("a");
  (void)engine::Prefs::GetString("s");
  engine::Prefs::SetString("s", std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size));
  (void)engine::Prefs::Save();
  return 0;
}
