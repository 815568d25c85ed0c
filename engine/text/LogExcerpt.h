#pragma once
// Outside texts (replies, stored texts) as a log line may show them: cut at a character boundary
// after a few kilobytes, with the full size noted, so one damaged value cannot flood the log.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr std::size_t kLogExcerptBytes = 4096;

// The text itself when it is no longer than `limit` bytes; otherwise its first bytes up to a UTF-8
// character boundary followed by "...(N bytes)".
std::string LogExcerpt(std::string_view text, std::size_t limit = kLogExcerptBytes);
// The longest start of `text` of at most `limit` bytes that ends at a character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t limit);
// The note LogExcerpt puts after a cut text of `bytes` bytes.
std::string CutNote(std::size_t bytes);

}  // namespace engine::text
