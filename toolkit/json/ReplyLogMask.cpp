#include "toolkit/json/ReplyLogMask.h"

#include <nlohmann/json.hpp>

#include "engine/net/LogMask.h"

namespace Quillmarsh::Json {
namespace {

// Masks in place; true when anything was masked.
bool Mask(nlohmann::ordered_json& value) {
  bool masked = false;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string& name = it.key();
      nlohmann::ordered_json& member = it.value();
      if (engine::net::LogMask::KindOf(name) != engine::net::LogMask::Kind::Plain && member.is_primitive() &&
          !member.is_null()) {
        const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
        member = engine::net::LogMask::Value(name, text);
        masked = true;
      } else {
        masked = Mask(member) || masked;
      }
    }
  } else if (value.is_array()) {
    for (auto& element : value) masked = Mask(element) || masked;
  }
  return masked;
}

}  // namespace

std::string MaskReplyForLog(std::string_view text) {
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !Mask(parsed)) return std::string(text);
  return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Quillmarsh::Json
