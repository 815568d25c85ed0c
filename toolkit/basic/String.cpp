/*
 * Joins, compares, cuts and searches UTF-8 text. The Substring helpers first pass their signed
 * arguments through BadLength and BadStart, and only then cast them to size_t, where a negative
 * number would become a huge one. toolkit::utf8 then turns character positions into byte offsets.
 * Parts that reach past the end are shortened, not refused.
 */
#include "toolkit/basic/String.h"

#include "engine/text/AsciiText.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Utf8.h"

namespace Quillmarsh::Basic {
namespace {

// Lengths below 0 and starts below 1 name no part of a text: one warning, and nothing.
bool BadLength(int32_t length) {
  if (length >= 0) return false;
  Debug::LogWarning("Substring: a length below 0 (" + std::to_string(length) + ") gives an empty text");
  return true;
}

bool BadStart(int32_t start) {
  if (start >= 1) return false;
  Debug::LogWarning("Substring: a start below 1 (" + std::to_string(start) + ") gives an empty text");
  return true;
}

}  // namespace

std::string String::Append(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += text;
  return joined;
}

bool String::CompareLikeSize(std::string_view strA, std::string_view strB) {
  // Folding ASCII case leaves the byte count alone, so different sizes settle the answer, and
  // index i is valid in both texts below.
  if (strA.size() != strB.size()) return false;
  for (std::size_t i = 0; i < strA.size(); ++i) {
    if (engine::text::LowerAscii(strA[i]) != engine::text::LowerAscii(strB[i])) return false;
  }
  return true;
}

std::string String::SubstringLeft(std::string_view stTarget, int32_t iLength) {
  if (BadLength(iLength)) return {};
  return std::string(toolkit::utf8::Slice(stTarget, 0, static_cast<std::size_t>(iLength)));
}

std::string String::SubstringMiddle(std::string_view stTarget, int32_t iStart) {
  if (BadStart(iStart)) return {};
  const auto start = static_cast<std::size_t>(iStart);
  if (toolkit::utf8::Length(stTarget) < start) return {};
  // Positions count from 1 here and from 0 in Offset, hence start - 1.
  return std::string(stTarget.substr(toolkit::utf8::Offset(stTarget, start - 1)));
}

std::string String::SubstringMiddle(std::string_view stTarget, int32_t iStart, int32_t iLength) {
  if (BadStart(iStart) || BadLength(iLength)) return {};
  const auto start = static_cast<std::size_t>(iStart);
  // With 5 characters, start 4 and length 3 would end at 4 + 3 - 1 = 6, so the two characters from
  // 4 on are returned; length 2 ends at 5 and takes the slice.
  const std::size_t length = toolkit::utf8::Length(stTarget);
  if (length < start) return {};
  // Shorter than the end of the asked-for part: the rest from the start.
  if (length < start + static_cast<std::size_t>(iLength) - 1) return SubstringMiddle(stTarget, iStart);
  return std::string(toolkit::utf8::Slice(stTarget, start - 1, static_cast<std::size_t>(iLength)));
}

std::string String::SubstringRight(std::string_view stTarget, int32_t iLength) {
  if (BadLength(iLength)) return {};
  const std::size_t length = toolkit::utf8::Length(stTarget);
  const auto wanted = static_cast<std::size_t>(iLength);
  // Returning here also keeps length - wanted from wrapping below zero. With 5 characters and 2
  // wanted, the cut is at 0-based character 3.
  if (length < wanted) return std::string(stTarget);
  return std::string(stTarget.substr(toolkit::utf8::Offset(stTarget, length - wanted)));
}

bool String::HasString(std::string_view target, std::string_view word) {
  // find reports an empty word at position 0, so that case needs its own answer.
  if (target.empty() || word.empty()) return false;
  return target.find(word) != std::string_view::npos;
}

}  // namespace Quillmarsh::Basic
