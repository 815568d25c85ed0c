/*
 * Shares an invitation containing the player's registered id, then reports the share; without an
 * id a click does nothing.
 */
#include "services/share/InviteShareButton.h"

#include "device/ShareSheet.h"
#include "services/share/ShareText.h"

std::string InviteShareButton::BuildText() {
  const std::string id = ShareText::RegisteredId();
  if (id.empty()) return "";
  // The id follows Line3 directly, so that line has to end in a way that leads into it.
  return ShareText::Line1() + "\n\n" + ShareText::Line2() + "\n\n" + ShareText::Line3() + id +
         ShareText::LinkBlocks(AndroidURL, iOSURL);
}

void InviteShareButton::OnClick() {
  const std::string text = BuildText();
  if (text.empty()) return;
  device::ShareSheet::Share(text, "");
  ShareText::PostShare("200");
}

const engine::MessageTable& InviteShareButton::Messages() const {
  static const engine::MessageTable table({{"OnClick", &InviteShareButton::OnClick}}, Component::Messages());
  return table;
}
