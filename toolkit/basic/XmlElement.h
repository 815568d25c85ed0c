#pragma once
// A small XML reader: the document's root element with its text and child elements. Attributes,
// comments, processing instructions and the document type are read past; entities (the five
// named ones and numeric references) and CDATA sections become text. Malformed input, or nesting
// deeper than 200 elements, fails with a message and never throws.

#include <string>
#include <string_view>
#include <vector>

namespace toolkit::xml {

struct Element {
  std::string name;
  std::string text;  // the element's own text, its pieces joined
  std::vector<Element> children;

  // The first child of that name, or null.
  const Element* Child(std::string_view childName) const;
};

// False with `error` set when the text is not a well-formed document.
bool Parse(std::string_view document, Element& root, std::string& error);

}  // namespace toolkit::xml
