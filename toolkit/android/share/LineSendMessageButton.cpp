/*
 * Forwards a tap with the inherited text, receiver and reply method to LineManager.
 */
#include "toolkit/android/share/LineSendMessageButton.h"

#include "toolkit/android/share/LineManager.h"

namespace Quill::Android {

void LineSendMessageButton::OnClick() { LineManager::SendMessage(text, target.get(), method); }

}  // namespace Quill::Android
