// Stage records: one record of the stage table read from any texts (numbers, layout, UTF-8).
// links: game_stages

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "puzzle/stages/StageRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  // The input's lines are the fields of one record, the layout among them.
  std::vector<std::string> table;
  std::string field;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      table.push_back(field);
      field.clear();
    } else {
      field += static_cast<char>(data[i]);
    }
  }
  table.push_back(field);
  table.resize(StageData::kRecordLength);
  std::string error;
  (void)StageRecord::Read(table, 0, 99, error);
  (void)StageRecord::ParseNumber(table[0]);
  (void)StageRecord::DecodeUtf8(table[1]);
  return 0;
}
