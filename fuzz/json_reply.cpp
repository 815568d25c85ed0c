// Replies from the server: the JSON object test, the record mapper (nested records, lists, every
// value kind) and the reply log mask.
// links: game_online

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/EventRankingManager.h"
#include "toolkit/json/JsonObjectText.h"
#include "toolkit/json/ReplyLogMask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)Quillmarsh::Json::IsJsonObjectText(text);
  (void)Quillmarsh::Json::MaskReplyForLog(text);
  (void)engine::json::FromJson<EventRankingManager::EventInformation>(text);
  (void)engine::json::FromJson<EventRankingManager::RankListEvent>(text);
  (void)engine::json::FromJson<EventRankingManager::EventReward>(text);
  return 0;
}
