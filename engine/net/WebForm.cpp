/*
 * Turns form fields into one urlencoded string and back. Encode escapes each name and value before
 * it joins them with "=" and "&", so those characters inside a value can't be taken for
 * separators. Parse works in the opposite order for the same reason: it splits at the raw
 * separators first and decodes the pieces afterwards.
 */
#include "engine/net/WebForm.h"

#include <utility>

namespace engine {
namespace {

bool keptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
  fields_.push_back(Field{std::move(name), std::move(value)});
}

std::string WebForm::EncodeComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that a byte above 0x7F gives a table index from 8 to 15, not a negative one:
    // 0xE3 becomes "%E3".
    auto c = static_cast<unsigned char>(ch);
    if (keptAsIs(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string WebForm::Encode() const {
  std::string body;
  for (const auto& field : fields_) {
    if (!body.empty()) body += '&';
    body += EncodeComponent(field.name);
    body += '=';
    body += EncodeComponent(field.value);
  }
  return body;
}

std::string WebForm::DecodeComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter "A"; the loop then skips both digits.
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

WebForm WebForm::Parse(std::string_view body) {
  WebForm form;
  while (!body.empty()) {
    std::size_t amp = body.find('&');
    std::string_view part = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (part.empty()) continue;
    // Only the first "=" separates: "a=b=c" is the name "a" with the value "b=c".
    std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) {
      form.AddField(DecodeComponent(part), "");
    } else {
      form.AddField(DecodeComponent(part.substr(0, eq)), DecodeComponent(part.substr(eq + 1)));
    }
  }
  return form;
}

}  // namespace engine
