#pragma once
// The phone's own progress dialog, shown and closed by the plug-in class
// "com.quillmarsh.utility.ProgressDialog". IsShow tells whether "show" was sent more recently
// than "close"; it changes whenever the plug-in object exists, also when the call itself fails.

#include <string>

#include "toolkit/android/AndroidBase.h"
#include "toolkit/android/R.h"

namespace Quill::Android {

class ProgressDialog : public AndroidBase<ProgressDialog> {
 public:
  struct Paramater {
    Paramater() = default;
    Paramater(R::drawable icon, std::string title, std::string message)
        : icon(icon), title(std::move(title)), message(std::move(message)) {}

    R::drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }

    R::drawable icon = R::drawable::ic_dialog_alert;
    std::string title;
    std::string message;
  };

  std::string ClassName() const override { return "com.quillmarsh.utility.ProgressDialog"; }

  static void Show(const Paramater* paramater);
  static void Show(const Paramater& paramater) { Show(&paramater); }
  static void Show(R::drawable icon, const std::string& title, const std::string& message);
  static void Close();

  static bool IsShow();

 private:
  static void SetShow(bool show);
};

}  // namespace Quill::Android
