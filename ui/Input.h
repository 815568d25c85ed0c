#pragma once
// A text entry field. Its label shows the value, or the default text while the value is empty
// and the field is not selected. The value is cut to the character limit (characters, not
// bytes; 0 means no limit). A change of value runs the on-change delegates, and Submit the
// on-submit ones, while Input::current names the field. A tap selects the field (the UI camera's
// selection); while it is selected it takes what the keyboard types, as the phone's keyboard
// would: the characters typed in the frame, Backspace removing the last character, Return
// submitting.

#include <string>

#include "engine/Component.h"
#include "ui/EventDelegate.h"
#include "ui/Label.h"

namespace ui {

class Input : public engine::Component {
 public:
  engine::Ref<Label> label;
  // Taken from the label's text at start when left empty.
  std::string defaultText;
  int characterLimit = 0;
  EventDelegateList onChange;
  EventDelegateList onSubmit;

  // The field whose delegates are running.
  static engine::Ref<Input> current;

  const std::string& value() const { return value_; }
  void SetValue(std::string text);
  void SetDefaultText(std::string text);
  // Typing: appends what still fits under the limit.
  void Insert(std::string_view text);
  void Submit();

  bool isSelected() const { return selected_; }
  void OnSelect(bool selected);

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void UpdateLabel();
  void Run(EventDelegateList& list);

  std::string value_;
  bool selected_ = false;
};

}  // namespace ui
