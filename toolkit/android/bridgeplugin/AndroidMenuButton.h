#pragma once
// The exit confirmation on the hardware Menu key: a SimpleDialog whose frame step, besides the
// open request, asks the manager's held-key gate for the Menu key and then opens the dialog with
// its title and button texts in Japanese or English by the device's country. The scene points
// the positive receiver at this component with the method "Positive" for the quit to work.

#include "toolkit/android/bridgeplugin/SimpleDialog.h"

namespace Quillmarsh::Android {

class AndroidMenuButton : public Dialog::SimpleDialog {
 public:
  void Update() override;

  // Quits through the app-wide manager (nothing without one).
  void Positive();
  void Neutral() {}
  void Negative() {}

  const engine::MessageTable& Messages() const override;
};

}  // namespace Quillmarsh::Android
