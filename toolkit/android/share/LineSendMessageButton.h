#pragma once
// A button that shares its text to LINE when tapped.

#include "toolkit/android/share/ShareButton.h"

namespace Quill::Android {

class LineSendMessageButton : public ShareButton {
 public:
  void OnClick() override;
};

}  // namespace Quill::Android
