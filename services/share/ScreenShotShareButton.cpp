/*
 * Passes the three fields to the share sheet as they stand at the tap, so ScreenShotButton has to
 * fill them beforehand, and records the share without looking at any outcome.
 */
#include "services/share/ScreenShotShareButton.h"

#include "device/ShareSheet.h"
#include "services/share/ShareText.h"

void ScreenShotShareButton::OnClick() {
  device::ShareSheet::Share(text, url, textureUrl);
  ShareText::PostShare("105");
}

const engine::MessageTable& ScreenShotShareButton::Messages() const {
  static const engine::MessageTable table({{"OnClick", &ScreenShotShareButton::OnClick}}, Component::Messages());
  return table;
}
