/*
 * Edits a text value from the keyboard while selected and mirrors it in a label. Typing, Backspace
 * and outside callers all go through SetValue, which applies the limit, refreshes the label and
 * then runs onChange.
 */
#include "ui/Input.h"

#include "engine/Input.h"
#include "engine/text/Utf8.h"

namespace ui {

engine::Ref<Input> Input::current;

void Input::Start() {
  if (defaultText.empty() && label) defaultText = label->text();
  UpdateLabel();
}

void Input::Update() {
  if (!selected_) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !value_.empty()) {
    SetValue(engine::text::Utf8::Substring(value_, 0, engine::text::Utf8::Length(value_) - 1));
  }
  // Typed text goes in before Return is checked, so a submit in the same frame includes it.
  if (const std::string& typed = engine::Input::inputString(); !typed.empty()) Insert(typed);
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) Submit();
}

void Input::SetValue(std::string text) {
  if (characterLimit > 0 && engine::text::Utf8::Length(text) > static_cast<size_t>(characterLimit)) {
    text = engine::text::Utf8::Substring(text, 0, static_cast<size_t>(characterLimit));
  }
  // Compared after trimming: with a limit of 3, adding "d" to "abc" gives "abc" again, and
  // onChange does not run.
  if (text == value_) return;
  value_ = std::move(text);
  UpdateLabel();
  Run(onChange);
}

void Input::SetDefaultText(std::string text) {
  defaultText = std::move(text);
  UpdateLabel();
}

void Input::Insert(std::string_view text) { SetValue(value_ + std::string(text)); }

void Input::Submit() { Run(onSubmit); }

void Input::OnSelect(bool selected) {
  selected_ = selected;
  UpdateLabel();
}

void Input::UpdateLabel() {
  if (!label) return;
  // The default text shows only while the field is both empty and unselected.
  label->SetText(value_.empty() && !selected_ ? defaultText : value_);
}

void Input::Run(EventDelegateList& list) {
  // Restored after the run, so a delegate that changes another input gets its own current back.
  const engine::Ref<Input> previous = current;
  current = this;
  list.Execute();
  current = previous;
}

const engine::MessageTable& Input::Messages() const {
  static const engine::MessageTable table({{"OnSelect", &Input::OnSelect}}, Component::Messages());
  return table;
}

}  // namespace ui
