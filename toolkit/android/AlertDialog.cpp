/*
 * Flattens a dialog description into the positional arguments of the plug-in's show method. The
 * record overload substitutes an empty button for each absent one and forwards to the long
 * overload, which makes sure the Java object exists, turns receivers into object names and joins
 * the extra values into one text.
 */
#include "toolkit/android/AlertDialog.h"

namespace Quill::Android {
namespace {

std::string NameOf(const engine::GameObject* object) { return object != nullptr ? object->name() : std::string(); }

}  // namespace

void AlertDialog::Show(const Paramater* paramater) {
  if (paramater == nullptr) return;
  // Must outlive the three references below, which bind to it, without copying, for absent
  // buttons.
  const Paramater::Button none;
  const Paramater::Button& positive = paramater->positiveButton ? *paramater->positiveButton : none;
  const Paramater::Button& neutral = paramater->neutralButton ? *paramater->neutralButton : none;
  const Paramater::Button& negative = paramater->negativeButton ? *paramater->negativeButton : none;
  Show(paramater->icon, paramater->title, paramater->message, positive.text, positive.gameObject.get(), positive.method,
       positive.value, neutral.text, neutral.gameObject.get(), neutral.method, neutral.value, negative.text,
       negative.gameObject.get(), negative.method, negative.value, paramater->params);
}

void AlertDialog::Show(R::drawable icon, const std::string& title, const std::string& message,
                       const std::string& positiveText, engine::GameObject* positiveGameObject,
                       const std::string& positiveMethod, const std::string& positiveValue,
                       const std::string& neutralText, engine::GameObject* neutralGameObject,
                       const std::string& neutralMethod, const std::string& neutralValue,
                       const std::string& negativeText, engine::GameObject* negativeGameObject,
                       const std::string& negativeMethod, const std::string& negativeValue,
                       const std::optional<std::vector<toolkit::ObjectValue>>& params) {
  // Checked before the arguments are built, so nothing is named or joined when there is no Java
  // object.
  if (Skip() || !ExistAndroidJavaObject()) return;
  // The order matters, as the values go by position: icon, title, message, four values per button,
  // then the joined text, 3 + 12 + 1 = 16.
  Call("show", {static_cast<int32_t>(icon), title, message, positiveText, NameOf(positiveGameObject), positiveMethod,
                positiveValue, neutralText, NameOf(neutralGameObject), neutralMethod, neutralValue, negativeText,
                NameOf(negativeGameObject), negativeMethod, negativeValue, JoinParams(params)});
}

std::string AlertDialog::JoinParams(const std::optional<std::vector<toolkit::ObjectValue>>& params) {
  std::string joined;
  if (!params) return joined;
  for (const toolkit::ObjectValue& value : *params) {
    // The separator goes in even at the start, so absent, b gives "__b": one from the absent
    // entry, one before b.
    if (value.isAbsent()) {
      joined += Split;
      continue;
    }
    if (!joined.empty()) joined += Split;
    joined += *value.text();
  }
  return joined;
}

}  // namespace Quill::Android
