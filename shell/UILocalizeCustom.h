#pragma once
// Puts the text of its key in its slot's language on the widget of its object: a label's text
// (or the default text of the input field that uses the label), or a sprite's picture name (and
// the normal picture of the button that shows its state on it). It localizes on its first frame,
// on every later enabling and on the message "OnLocalize" sent when a language is selected.

#include <string>

#include "engine/Component.h"
#include "shell/LocalizationCustom.h"

class UILocalizeCustom : public engine::Component {
 public:
  std::string key;  // scene-set; a label's own text when left empty
  bool mStarted = false;
  LocalizationCustom::LocalizeType localizeType = LocalizationCustom::LocalizeType::Normal;  // scene-set

  void Start() override;
  void OnEnable() override;
  void OnLocalize();
  // Applies a text to the widget; an empty text is ignored.
  void SetValue(const std::string& value);

  const engine::MessageTable& Messages() const override;
};
