// The text table: the CSV record reader and the table load over any bytes.
// links: game_shell

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "shell/LocalizationCsv.h"
#include "shell/LocalizationCustom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LocalizationCsv reader(bytes);
  for (int records = 0; records < 100000 && reader.ReadRecord(); ++records) {
  }
  (void)LocalizationCustom::LoadCSV(bytes, false);
  return 0;
}
