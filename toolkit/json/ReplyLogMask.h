#pragma once
// A reply text as a log line may show it: every member named like a secret form field
// (engine::net::LogMask, names compared without case or underscores) is masked the same way, at
// any depth, whatever its value (a text, a number, or a whole array or object), also in a reply
// that does not parse; the line is cut after a few kilobytes. The text is scanned once, without
// parsing or recursion, so neither a deep nor a huge reply can hold the caller up.

#include <string>
#include <string_view>

namespace Quillmarsh::Json {

std::string MaskReplyForLog(std::string_view text);

}  // namespace Quillmarsh::Json
