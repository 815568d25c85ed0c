#pragma once
// The quit confirmation on a hardware key: Execute shows the `jp` dialog when the device's
// country code is "jp" (any case), else `us`. The dialog's buttons answer by message: "Positive"
// quits through the app-wide manager (nothing without one), "Negative" does nothing.

#include "toolkit/android/AlertDialog.h"
#include "toolkit/android/AndroidButton.h"

namespace Quill::Android {

class AndroidButtonDialogQuit : public AndroidButton {
 public:
  // In the editor (scenes being edited) the stock dialogs are filled in; a playing game keeps the
  // dialogs its scene stored.
  void Start() override;
  void Execute() override;
  void Positive();
  void Negative() {}

  // The stock dialogs: "確認" / "アプリを終了しますか？" with "はい" and "いいえ", and "Check" /
  // "App Exit?" with "Yes" and "No", both buttons answering to this component's object.
  void SetDefaultDialogs();

  const engine::MessageTable& Messages() const override;

  AlertDialog::Paramater jp;
  AlertDialog::Paramater us;
};

}  // namespace Quill::Android
