#include "toolkit/json/ReplyLogMask.h"

#include <algorithm>
#include <cstddef>

#include "engine/net/LogMask.h"
#include "engine/text/LogExcerpt.h"

namespace Quillmarsh::Json {
namespace {

using engine::net::LogMask;

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t i) {
  while (i < text.size() && IsJsonSpace(text[i])) ++i;
  return i;
}

// `i` at an opening quote: the index just past the closing quote (or the end of a cut text).
std::size_t StringEnd(std::string_view text, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

// `i` at the first character of a value: the index just past it. Arrays and objects are skipped by
// counting brackets outside strings, so any depth costs no stack.
std::size_t ValueEnd(std::string_view text, std::size_t i) {
  if (i >= text.size()) return i;
  if (text[i] == '"') return StringEnd(text, i);
  if (text[i] == '{' || text[i] == '[') {
    std::size_t depth = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '"') {
        i = StringEnd(text, i);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        if (--depth == 0) return i + 1;
      }
      ++i;
    }
    return i;
  }
  while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsJsonSpace(text[i])) ++i;
  return i;
}

// The masked form of one member's value, as JSON.
std::string MaskedValue(std::string_view name, std::string_view value) {
  if (value == "null") return std::string(value);
  if (!value.empty() && (value.front() == '{' || value.front() == '[')) return "\"***\"";
  if (!value.empty() && value.front() == '"') {
    value.remove_prefix(1);
    if (!value.empty() && value.back() == '"') value.remove_suffix(1);
  }
  return "\"" + LogMask::Value(name, value) + "\"";
}

// How much more the line can take before it is cut.
std::size_t Room(const std::string& out) {
  return out.size() > engine::text::kLogExcerptBytes ? 0 : engine::text::kLogExcerptBytes + 1 - out.size();
}

}  // namespace

std::string MaskReplyForLog(std::string_view text) {
  const std::size_t limit = engine::text::kLogExcerptBytes;
  std::string out;
  std::size_t i = 0;
  // Only what the line can show is scanned; the rest is counted in the cut's note.
  while (i < text.size() && out.size() <= limit) {
    if (text[i] != '"') {
      const std::size_t next = text.find('"', i);
      const std::size_t end = std::min(next == std::string_view::npos ? text.size() : next, i + Room(out));
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    const std::size_t nameEnd = StringEnd(text, i);
    out.append(text.substr(i, std::min(nameEnd - i, Room(out))));
    const std::size_t colon = SkipSpace(text, nameEnd);
    std::string_view name = text.substr(i + 1, nameEnd - i - 1);
    if (!name.empty() && name.back() == '"') name.remove_suffix(1);
    i = nameEnd;
    if (colon >= text.size() || text[colon] != ':' || LogMask::KindOf(name) == LogMask::Kind::Plain) continue;
    const std::size_t start = SkipSpace(text, colon + 1);
    out.append(text.substr(nameEnd, start - nameEnd));
    const std::size_t end = ValueEnd(text, start);
    if (end > start) out += MaskedValue(name, text.substr(start, end - start));
    i = end;
  }
  if (i >= text.size() && out.size() <= limit) return out;
  return std::string(engine::text::Utf8Prefix(out, limit)) + engine::text::CutNote(text.size());
}

}  // namespace Quillmarsh::Json
