#pragma once
// The phone's own alert dialog with up to three buttons, shown by the plug-in class
// "com.quillmarsh.utility.Dialog" (instance method "show", 16 values). A tapped button comes back
// as the by-name message `method` with its `value` to the scene object named for that button.
// A single instance per scene; without it, or without the plug-in, Show does nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "toolkit/android/AndroidBase.h"
#include "toolkit/android/R.h"
#include "toolkit/basic/ObjectValue.h"

namespace Quill::Android {

class AlertDialog : public AndroidBase<AlertDialog> {
 public:
  struct Paramater {
    struct Button {
      Button() = default;
      Button(std::string text, engine::GameObject* gameObject, std::string method, std::string value)
          : text(std::move(text)), gameObject(gameObject), method(std::move(method)), value(std::move(value)) {}

      const std::string& Text() const { return text; }
      engine::GameObject* GameObject() const { return gameObject.get(); }
      const std::string& Method() const { return method; }
      const std::string& Value() const { return value; }

      std::string text;
      engine::Ref<engine::GameObject> gameObject;  // receives the reply; may be absent
      std::string method;
      std::string value;
    };

    Paramater() = default;
    Paramater(R::drawable icon, std::string title, std::string message, std::optional<Button> positiveButton,
              std::optional<Button> neutralButton, std::optional<Button> negativeButton,
              std::optional<std::vector<toolkit::ObjectValue>> params)
        : icon(icon),
          title(std::move(title)),
          message(std::move(message)),
          positiveButton(std::move(positiveButton)),
          neutralButton(std::move(neutralButton)),
          negativeButton(std::move(negativeButton)),
          params(std::move(params)) {}

    R::drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::optional<Button>& PositiveButton() const { return positiveButton; }
    const std::optional<Button>& NeutralButton() const { return neutralButton; }
    const std::optional<Button>& NegativeButton() const { return negativeButton; }
    const std::optional<std::vector<toolkit::ObjectValue>>& Params() const { return params; }

    R::drawable icon = R::drawable::ic_dialog_alert;
    std::string title;
    std::string message;
    std::optional<Button> positiveButton;
    std::optional<Button> neutralButton;
    std::optional<Button> negativeButton;
    std::optional<std::vector<toolkit::ObjectValue>> params;  // extra values handed to the plug-in
  };

  std::string ClassName() const override { return "com.quillmarsh.utility.Dialog"; }

  // Nothing for a null record; an absent button goes as "", no object, "", "".
  static void Show(const Paramater* paramater);
  static void Show(const Paramater& paramater) { Show(&paramater); }
  static void Show(R::drawable icon, const std::string& title, const std::string& message,
                   const std::string& positiveText, engine::GameObject* positiveGameObject,
                   const std::string& positiveMethod, const std::string& positiveValue, const std::string& neutralText,
                   engine::GameObject* neutralGameObject, const std::string& neutralMethod,
                   const std::string& neutralValue, const std::string& negativeText,
                   engine::GameObject* negativeGameObject, const std::string& negativeMethod,
                   const std::string& negativeValue, const std::optional<std::vector<toolkit::ObjectValue>>& params);

  // The extra values as one text: an absent value adds "_", a present one its text form, after
  // a "_" unless the text so far is empty (1, absent, b gives "1__b").
  static std::string JoinParams(const std::optional<std::vector<toolkit::ObjectValue>>& params);
};

}  // namespace Quill::Android
