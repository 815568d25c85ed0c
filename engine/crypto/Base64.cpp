/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by way of a 24-bit group.
 * Encoding reads the alphabet by index, and decoding uses a reverse table built from that same
 * alphabet at compile time. Decode is strict, so each byte string has a single accepted text.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  // Zero is the value of 'A', so characters outside the alphabet need -1. That includes '=', which
  // makes Decode refuse it anywhere but in the counted padding.
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
    text += kAlphabet[(n >> 6) & 63];
    text += kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: the single byte 0x4D gives "TQ==".
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
    text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

BytesResult Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return {false, {}, "Base64 text length is not a multiple of 4"};
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group can be short: two '=' leave 2 data characters and one byte, one '='
    // leaves 3 and two bytes.
    const std::size_t data = last ? 4 - padding : 4;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::int8_t value = 0;
      if (k < data) {
        value = kDecode[static_cast<unsigned char>(text[i + k])];
        if (value < 0) return {false, {}, "Base64 text holds a character outside the alphabet"};
      }
      n = (n << 6) | static_cast<std::uint32_t>(value);
    }
    bytes.push_back(static_cast<std::uint8_t>(n >> 16));
    if (data > 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
    if (data > 3) bytes.push_back(static_cast<std::uint8_t>(n));
    // Bits below the last byte must be zero. "TQ==" passes, while "TR==" would give the same byte
    // 0x4D and is refused.
    if ((data == 2 && (n & 0xFFFF) != 0) || (data == 3 && (n & 0xFF) != 0)) {
      return {false, {}, "Base64 text has bits set after its last byte"};
    }
  }
  return {true, std::move(bytes), {}};
}

}  // namespace engine::crypto
