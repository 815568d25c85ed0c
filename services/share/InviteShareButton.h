#pragma once
// Shares the game with the player's registered id as the invitation code and the store link, and
// records the share (category 200). Nothing happens before the player has a registered id.

#include <string>

#include "engine/Component.h"
#include "services/share/ShareText.h"

class InviteShareButton : public engine::Component {
 public:
  static constexpr const char* AndroidURL = ShareText::AndroidStoreURL;
  static constexpr const char* iOSURL = "";
  static constexpr const char* tag = ShareText::Tag;

  // The text shared; empty without a registered id.
  static std::string BuildText();
  void OnClick();
  const engine::MessageTable& Messages() const override;
};
