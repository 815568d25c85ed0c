/*
 * Parses XML text into a tree of elements, each with a name, its collected text and its children
 * in document order. Parse clears its outputs and runs a Reader, a recursive-descent parser whose
 * single byte cursor only moves forward. Document skips what may surround the root, and
 * ReadElement calls itself for each child. The first error stops everything: its message is stored
 * once and false travels up through the callers.
 */
#include "toolkit/basic/XmlElement.h"

#include <charconv>
#include <cstdint>

namespace toolkit::xml {
namespace {

// Each nesting level is one recursive ReadElement call, so this bounds the stack. The root has
// depth 0; 200 levels pass and the 201st fails.
constexpr int kMaxDepth = 200;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Whatever is not a delimiter counts, including bytes from 0x80 up, so names in UTF-8 pass.
bool IsNameChar(char c) {
  return !IsXmlSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' && c != '&';
}

// U+3042 takes the three-byte branch and gives E3 81 82. The range is not checked here; Entity
// refuses surrogates and values above 0x10FFFF beforehand.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Except for SkipPast, a parsing step that returns false has already set the error through Fail,
// so callers just pass the false on. On success the cursor stands right behind what was read.
class Reader {
 public:
  Reader(std::string_view text, std::string& error) : s_(text), error_(error) {}

  bool Document(Element& root) {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    if (!Misc()) return false;
    if (!Peek("<")) return Fail("no root element");
    if (!ReadElement(root, 0)) return false;
    if (!Misc()) return false;
    if (at_ != s_.size()) return Fail("text after the root element");
    return true;
  }

 private:
  bool Fail(const std::string& what) {
    error_ = "XML: " + what + " at byte " + std::to_string(at_);
    return false;
  }
  // The cursor never passes the end, so substr cannot throw; near the end it yields a shorter
  // piece, which simply compares unequal.
  bool Peek(std::string_view token) const { return s_.substr(at_, token.size()) == token; }
  void SkipSpace() {
    while (at_ < s_.size() && IsXmlSpace(s_[at_])) ++at_;
  }
  // Moves past the next `end`; false when it never comes.
  bool SkipPast(std::string_view end) {
    // When nothing is found the cursor stays put, so the caller's message gives the place where
    // the search began.
    const std::size_t found = s_.find(end, at_);
    if (found == std::string_view::npos) return false;
    at_ = found + end.size();
    return true;
  }
  // Comments, processing instructions, the document type and spaces outside the root.
  bool Misc() {
    while (true) {
      SkipSpace();
      if (Peek("<?")) {
        if (!SkipPast("?>")) return Fail("unterminated processing instruction");
      } else if (Peek("<!--")) {
        if (!SkipPast("-->")) return Fail("unterminated comment");
      } else if (Peek("<!DOCTYPE")) {
        if (!SkipPast(">")) return Fail("unterminated document type");
      } else {
        // Anything else is left unread for Document to judge: it must be the root's "<" before the
        // root, and the end of the text after it.
        return true;
      }
    }
  }
  bool Name(std::string& name) {
    const std::size_t start = at_;
    while (at_ < s_.size() && IsNameChar(s_[at_])) ++at_;
    if (at_ == start) return Fail("a name is missing");
    name.assign(s_.substr(start, at_ - start));
    return true;
  }
  bool Entity(std::string& out) {
    const std::size_t end = s_.find(';', at_);
    // The cursor is on the "&". The ";" may be at most 12 bytes further, so a stray "&" does not
    // pair with a distant semicolon.
    if (end == std::string_view::npos || end - at_ > 12) return Fail("unterminated entity");
    const std::string_view entity = s_.substr(at_ + 1, end - at_ - 1);
    if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "amp") out += '&';
    else if (entity == "quot") out += '"';
    else if (entity == "apos") out += '\'';
    else if (entity.size() > 1 && entity[0] == '#') {
      // "&#65;" and "&#x41;" both give "A".
      const bool hex = entity[1] == 'x';
      const std::string_view digits = entity.substr(hex ? 2 : 1);
      uint32_t cp = 0;
      const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
      if (ec != std::errc{} || ptr != digits.data() + digits.size() || digits.empty() || cp == 0 || cp > 0x10FFFF ||
          (cp >= 0xD800 && cp <= 0xDFFF)) {
        return Fail("bad character reference");
      }
      AppendUtf8(out, cp);
    } else {
      return Fail("unknown entity &" + std::string(entity) + ";");
    }
    // Moved only on success, so the errors above point at the "&".
    at_ = end + 1;
    return true;
  }
  // Attributes are checked for form and then dropped; no element keeps them. selfClosing tells
  // ReadElement whether content and an end tag follow.
  bool Attributes(bool& selfClosing) {
    while (true) {
      SkipSpace();
      if (Peek("/>")) {
        at_ += 2;
        selfClosing = true;
        return true;
      }
      if (Peek(">")) {
        ++at_;
        selfClosing = false;
        return true;
      }
      std::string ignored;
      if (!Name(ignored)) return false;
      SkipSpace();
      if (!Peek("=")) return Fail("an attribute without a value");
      ++at_;
      SkipSpace();
      if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return Fail("an attribute value without quotes");
      const char quote = s_[at_++];
      // Only the same kind of quote ends the value, so it may contain the other kind, or a ">".
      const std::size_t end = s_.find(quote, at_);
      if (end == std::string_view::npos) return Fail("unterminated attribute value");
      at_ = end + 1;
    }
  }
  bool ReadElement(Element& element, int depth) {
    if (depth >= kMaxDepth) return Fail("elements nested too deeply");
    ++at_;  // '<'
    if (!Name(element.name)) return false;
    bool selfClosing = false;
    if (!Attributes(selfClosing)) return false;
    if (selfClosing) return true;
    while (true) {
      if (at_ >= s_.size()) return Fail("</" + element.name + "> is missing");
      // Text gathers across children, spaces included: "a<b/>c" gives the text "ac" and one child.
      // The markup cases must come before the child case, because "!" and "?" pass IsNameChar and
      // would be read as part of a name.
      const char c = s_[at_];
      if (c == '&') {
        if (!Entity(element.text)) return false;
      } else if (c != '<') {
        element.text += c;
        ++at_;
      } else if (Peek("<![CDATA[")) {
        // 9 is the length of the opening mark and the 3 below that of "]]>". The content is copied
        // raw, so "&" and "<" stand for themselves.
        const std::size_t start = at_ + 9;
        at_ = start;
        if (!SkipPast("]]>")) return Fail("unterminated CDATA section");
        element.text.append(s_.substr(start, at_ - 3 - start));
      } else if (Peek("<!--")) {
        if (!SkipPast("-->")) return Fail("unterminated comment");
      } else if (Peek("<?")) {
        if (!SkipPast("?>")) return Fail("unterminated processing instruction");
      } else if (Peek("</")) {
        at_ += 2;
        std::string closing;
        if (!Name(closing)) return false;
        if (closing != element.name) return Fail("</" + closing + "> closes <" + element.name + ">");
        SkipSpace();
        if (!Peek(">")) return Fail("an unterminated end tag");
        ++at_;
        return true;
      } else {
        // The child is added first and filled in place. The reference stays valid because the
        // nested call appends only to the child's own list.
        element.children.emplace_back();
        if (!ReadElement(element.children.back(), depth + 1)) return false;
      }
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
  // Refers to the caller's string, which must outlive the Reader, as must the text viewed by s_.
  std::string& error_;
};

}  // namespace

// Gives the first direct child of that name, or null; to see repeated names, walk children
// instead.
const Element* Element::Child(std::string_view childName) const {
  for (const auto& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

// After false, root may hold a partly read tree. The document must not view text inside root or
// error, since both are cleared before reading.
bool Parse(std::string_view document, Element& root, std::string& error) {
  root = Element{};
  error.clear();
  return Reader(document, error).Document(root);
}

}  // namespace toolkit::xml
