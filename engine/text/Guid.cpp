/*
 * Creates, reads and writes GUIDs as 16 bytes held in text order. Generation fills the bytes from
 * a source and then stamps the version and variant bits over them. Parse strips the optional
 * wrapping and reads two hex digits per byte, and ToString writes them back in the hyphenated
 * form, so its output parses to an equal value.
 */
#include "engine/text/Guid.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/text/AsciiText.h"

namespace engine::text {

Guid Guid::NewGuid() {
  return NewGuid([](std::span<std::uint8_t> bytes) { crypto::SecureRandom::Fill(bytes); });
}

Guid Guid::NewGuid(const ByteSource& source) {
  Bytes bytes{};
  // With an empty source the bytes stay zero and the result is
  // 00000000-0000-4000-8000-000000000000.
  if (source) source(bytes);
  // Only the high four bits are replaced: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Only the top two bits are replaced: 0xFF becomes 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC variant
  return Guid(bytes);
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
  while (!text.empty() && engine::text::IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && engine::text::IsAsciiSpace(text.back())) text.remove_suffix(1);
  // 38 is the hyphenated form plus its brackets, so bracketed text without hyphens (34) is refused
  // by the length check below.
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, 36);
  }
  const bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  Bytes bytes{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // pos counts characters of the text; the exact length checked above keeps text[pos + 1] in
    // range.
    if (hyphens && (pos == 8 || pos == 13 || pos == 18 || pos == 23)) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    const int high = HexValue(text[pos]);
    const int low = HexValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    pos += 2;
  }
  return Guid(bytes);
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where Parse expects
    // them.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes_[i] >> 4];
    text += kHex[bytes_[i] & 0x0F];
  }
  return text;
}

}  // namespace engine::text
