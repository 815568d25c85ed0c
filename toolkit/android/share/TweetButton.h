#pragma once
// A button that posts its text through the Twitter app when tapped.

#include "toolkit/android/share/ShareButton.h"

namespace Quill::Android {

class TweetButton : public ShareButton {
 public:
  void OnClick() override;
};

}  // namespace Quill::Android
