#pragma once
// The result screen's share of a cleared stage: the stage flow fills the body text, the stage
// number and whether it is a normal-world stage; the store links come from the server settings.
// Each tap shares; the first tap on this button also records the share (category 201).

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "services/share/ShareText.h"

class StageShareButton : public engine::Component {
 public:
  static constexpr const char* tag = ShareText::Tag;

  std::string AndroidURL;
  std::string iOSURL;
  std::string bodyText;
  int32_t stageNo = 0;
  bool normalStage = true;
  bool send = false;

  // The text shared; empty without a registered id.
  std::string BuildText() const;
  void OnClick();
  void SetBodyText(std::string text) { bodyText = std::move(text); }

  void Start() override;
  const engine::MessageTable& Messages() const override;
};
