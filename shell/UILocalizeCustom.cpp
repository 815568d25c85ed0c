/*
 * Turns a key into a text and routes it to the widget: Start, a later OnEnable and the OnLocalize
 * message all lead to OnLocalize, which looks the key up and hands the result to SetValue.
 */
#include "shell/UILocalizeCustom.h"

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

void UILocalizeCustom::Start() {
  mStarted = true;
  OnLocalize();
}

void UILocalizeCustom::OnEnable() {
  if (mStarted) OnLocalize();
}

void UILocalizeCustom::OnLocalize() {
  if (key.empty()) {
    // The label's text is kept as the key once, before the first lookup overwrites it; later
    // language changes need the original.
    if (auto* label = GetComponent<ui::Label>()) key = label->text();
  }
  if (!key.empty()) SetValue(LocalizationCustom::Get(key, localizeType));
}

void UILocalizeCustom::SetValue(const std::string& value) {
  if (value.empty()) return;
  engine::GameObject* self = gameObject();
  if (auto* label = GetComponent<ui::Label>()) {
    ui::Input* input = self->GetComponentInParent<ui::Input>();
    if (input != nullptr && input->label.get() == label) {
      input->SetDefaultText(value);
    } else {
      label->SetText(value);
    }
    return;
  }
  if (auto* sprite = GetComponent<ui::Sprite>()) {
    ui::Button* button = self->GetComponentInParent<ui::Button>();
    // A button without a tweenTarget counts as showing its state on its own object.
    if (button != nullptr) {
      const engine::GameObject* target = button->tweenTarget ? button->tweenTarget.get() : button->gameObject();
      if (target == self) button->SetNormalSprite(value);
    }
    sprite->SetSpriteName(value);
    sprite->MakePixelPerfect();
  }
}

const engine::MessageTable& UILocalizeCustom::Messages() const {
  static const engine::MessageTable table({{"OnLocalize", &UILocalizeCustom::OnLocalize}}, Component::Messages());
  return table;
}
