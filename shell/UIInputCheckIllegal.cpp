/*
 * Cleans the field that is current when the message arrives, relying on CheckIllegalReflect to
 * edit the string in place, since its return value is dropped.
 */
#include "shell/UIInputCheckIllegal.h"

#include "ui/Input.h"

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
