#pragma once
// The notice window of something newly available: boosters granted as early stages open and the
// hamster care (on the map), a hamster won on a stage (stage scene), an achievement reward (cage).
// Every notice fills one icon, a title and a description and opens the message window.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class UnlockManager : public engine::Component {
 public:
  // The description's width in UI units.
  static constexpr int kDescriptionWidth = 395;

  engine::Vector3 vecTemp;
  engine::Ref<MessageWindow> unlockWindow;
  engine::Ref<ui::Sprite> unlockItemSprite;
  engine::Ref<ui::Label> unlockItemName;
  engine::Ref<ui::Label> unlockPowerText;
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> strokeButton;  // leads to the cage; shown by the hamster notice

  // The notice of the stage just opened on the map (boosters on stages 7, 12, 17; the cage on 2).
  void CheckUnlockItem();
  // The new-hamster notice with the icon of that hamster kind.
  void UnlockCat(int32_t catNo);
  // The new-hamster notice for the hamster of the current normal stage, when it is owned.
  void CheckUnlockCat();
  // The achievement-reward notice (the amount is not shown).
  void UnlockAchieve(shops::Category category, int32_t itemId, int32_t itemNum);
  // Opens the cage with its hamster list.
  void GoCage();
  void OpenUnlockWindow(const std::string& unlockItemSpriteName, const std::string& unlockItemItemName,
                        const std::string& unlockPowerText, int32_t maxLine);
  void ChangeUnlockItemSpriteAtlas(int32_t catNo);

  const engine::MessageTable& Messages() const override;
};
