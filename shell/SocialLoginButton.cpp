/*
 * Refreshes the caption each frame, so a language change shows at once.
 */
#include "shell/SocialLoginButton.h"

#include "shell/LocalizationCustom.h"

void SocialLoginButton::Update() {
  if (facebookLabel)
    facebookLabel->SetText(LocalizationCustom::Get(CaptionKey, LocalizationCustom::LocalizeType::Button));
}
