/*
 * Forwards a tap with the inherited text, receiver and reply method to TwitterManager.
 */
#include "toolkit/android/share/TweetButton.h"

#include "toolkit/android/share/TwitterManager.h"

namespace Quill::Android {

void TweetButton::OnClick() { TwitterManager::Tweet(text, target.get(), method); }

}  // namespace Quill::Android
