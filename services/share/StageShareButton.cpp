/*
 * Builds the message from the stage's body text, the player's id and the links, and opens the
 * share sheet with it. Start copies the links, so later changes to the settings do not reach this
 * button.
 */
#include "services/share/StageShareButton.h"

#include "device/ShareSheet.h"
#include "playerdata/DiamondShop.h"
#include "services/share/ShareText.h"

void StageShareButton::Start() {
  AndroidURL = DiamondShop::ResultSocialURL;
  iOSURL = DiamondShop::ResultSocialURLiOS;
}

std::string StageShareButton::BuildText() const {
  const std::string id = ShareText::RegisteredId();
  // The empty result is what tells OnClick to neither share nor record.
  if (id.empty()) return "";
  return bodyText + "\n\n" + ShareText::Line2() + "\n\n" + ShareText::Line3() + id +
         ShareText::LinkBlocks(AndroidURL, iOSURL);
}

void StageShareButton::OnClick() {
  const std::string text = BuildText();
  if (text.empty()) return;
  device::ShareSheet::Share(text, "");
  // The flag belongs to this component and is not reset here, so repeated taps share again without
  // a second record.
  if (send) return;
  ShareText::PostShare("201", ShareText::StageFields{stageNo, normalStage});
  send = true;
}

const engine::MessageTable& StageShareButton::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &StageShareButton::OnClick}, {"SetBodyText", &StageShareButton::SetBodyText}},
      Component::Messages());
  return table;
}
