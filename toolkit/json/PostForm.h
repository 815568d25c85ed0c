#pragma once
// The form a request's key/value pairs are sent as: the pairs in their order, an absent value
// sent as "", and no form at all (a GET) when there are no pairs.

#include <optional>

#include "engine/net/WebForm.h"
#include "toolkit/basic/TextMap.h"

namespace toolkit::json {

inline std::optional<engine::WebForm> PostForm(const std::optional<Quillmarsh::Basic::TextMap>& post) {
  if (!post || post->empty()) return std::nullopt;
  engine::WebForm form;
  for (const auto& [key, value] : *post) form.AddField(key, value.value_or(""));
  return form;
}

}  // namespace toolkit::json
