#pragma once
// A reply text as a log line may show it: in a JSON reply every member named like a secret form
// field (engine::net::LogMask) is masked the same way, at any depth; other texts stay as they are.

#include <string>
#include <string_view>

namespace Quillmarsh::Json {

std::string MaskReplyForLog(std::string_view text);

}  // namespace Quillmarsh::Json
