#include "shell/UIInputCheckIllegal.h"

#include <algorithm>

#include "ui/Input.h"

std::string UIInputCheckIllegal::CheckIllegalReflect(std::string& text) {
  if (text.empty()) return {};
  // Both separators are single bytes that never occur inside a longer UTF-8 character.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (std::find(IllegalList.begin(), IllegalList.end(), c) == IllegalList.end()) clean += c;
  }
  text = clean;
  return clean;
}

void UIInputCheckIllegal::CheckIllegal() {
  ui::Input* field = ui::Input::current.get();
  if (field == nullptr) return;
  std::string value = field->value();
  CheckIllegalReflect(value);
  field->SetValue(value);
}

const engine::MessageTable& UIInputCheckIllegal::Messages() const {
  static const engine::MessageTable table({{"CheckIllegal", &UIInputCheckIllegal::CheckIllegal}},
                                          Component::Messages());
  return table;
}
