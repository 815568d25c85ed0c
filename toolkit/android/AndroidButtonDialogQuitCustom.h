#pragma once
// The quit confirmation variant with its own "Positive" reply, to the same effect: quit through
// the app-wide manager.

#include "toolkit/android/AndroidButtonDialogQuit.h"

namespace Quill::Android {

class AndroidButtonDialogQuitCustom : public AndroidButtonDialogQuit {
 public:
  void Positive();

  const engine::MessageTable& Messages() const override;
};

}  // namespace Quill::Android
