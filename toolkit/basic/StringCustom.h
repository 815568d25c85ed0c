#pragma once
// Text helpers of the middle toolkit generation: those of Quillmarsh::Basic::String, plus a
// prefixed join, numbered-marker replacement and an XML reader.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/basic/String.h"
#include "toolkit/basic/XmlMapper.h"

namespace Quill {

class StringCustom : public Quillmarsh::Basic::String {
 public:
  static constexpr const char* ReplaceWord = "#";

  using Quillmarsh::Basic::String::Append;
  // "" when top or the list is empty; else top followed by the non-empty entries.
  static std::string Append(std::string_view top, const std::vector<std::string>& text);
  // For i = 0, 1, 2 ... in turn, every "#i" becomes entry i; empty entries leave their marker.
  // ("#10" is already changed by the step for "#1".)
  static std::string OrderReplace(std::string_view before, const std::vector<std::string>& after);
  // The XML text read into a new T (XmlMapper.h); a failure comes back with its message.
  template <engine::record::Record T>
  static toolkit::xml::Result<T> ToXmlObject(std::string_view objectData) {
    return toolkit::xml::FromXml<T>(objectData);
  }
};

}  // namespace Quill
