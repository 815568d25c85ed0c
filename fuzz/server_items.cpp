// The server's item texts of a status download ("_" numbers in "&" records), read with no save
// database: every parse runs, nothing is written.
// links: game_playerdata

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "playerdata/ServerItemStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::optional<std::string> text(std::in_place, reinterpret_cast<const char*>(data), size);
  ServerItemStrings items;
  items.SplitItemAsServer(ORMAccess::CategoryType::Bed, text, true);
  items.SplitItemAsServer(ORMAccess::CategoryType::Decoration, text, false);
  items.SplitItemAsServerSale(ORMAccess::CategoryType::Sale, ServerItemStrings::SaleCategory, text);
  return 0;
}
