#include "engine/net/LogMask.h"

#include <array>
#include <string>

#include "engine/text/LogExcerpt.h"

namespace engine::net {
namespace {

// Form fields and reply members that carry a code the player must keep to themselves.
constexpr std::array<std::string_view, 6> kSecrets = {
    "change_code", "invitation_code", "invite_code", "newDeviceChangeCode", "resisteredId", "resistered_id",
};
// "cid" is the analytics hits' client id, the platform's unique device identifier.
constexpr std::array<std::string_view, 4> kDeviceIds = {"device_id", "deviceId", "generate_id", "cid"};

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The last `count` UTF-8 characters of `text`, or nothing when it has no more than that.
std::string_view lastCharacters(std::string_view text, int count) {
  std::size_t start = text.size();
  for (int i = 0; i < count; ++i) {
    if (start == 0) return {};
    --start;
    while (start > 0 && isContinuationByte(text[start])) --start;
  }
  return start == 0 ? std::string_view{} : text.substr(start);
}

}  // namespace

LogMask::Kind LogMask::KindOf(std::string_view name) {
  // Names are compared without ASCII case and underscores, so "Device_ID" and "changeCode" are
  // masked as "device_id" and "change_code" are.
  std::string key;
  for (char c : name) {
    if (c == '_') continue;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (key.size() > 32) return Kind::Plain;  // longer than any masked name
  }
  const auto same = [&key](std::string_view listed) {
    std::size_t k = 0;
    for (char c : listed) {
      if (c == '_') continue;
      const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (k >= key.size() || key[k++] != lower) return false;
    }
    return k == key.size();
  };
  for (auto secret : kSecrets) {
    if (same(secret)) return Kind::Secret;
  }
  for (auto id : kDeviceIds) {
    if (same(id)) return Kind::DeviceId;
  }
  return Kind::Plain;
}

std::string LogMask::Value(std::string_view name, std::string_view value) {
  switch (KindOf(name)) {
    case Kind::Secret: return "***";
    case Kind::DeviceId: return "****" + std::string(lastCharacters(value, 4));
    case Kind::Plain: break;
  }
  return std::string(value);
}

std::string LogMask::Fields(const WebForm& form) {
  std::string text;
  for (const auto& field : form.fields()) {
    if (!text.empty()) text += ' ';
    text += field.name;
    text += '=';
    text += text::LogExcerpt(Value(field.name, field.value), 80);  // long values shortened
  }
  return text;
}

}  // namespace engine::net
