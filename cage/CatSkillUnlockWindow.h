#pragma once
// Sells the unlock of a hamster's skill for coins.

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"

class CatIcon;

class CatSkillUnlockWindow : public engine::Component {
 public:
  CatSkillUnlockWindow();
  // Copies for Instantiate; defined where the referenced types are complete.
  CatSkillUnlockWindow(const CatSkillUnlockWindow& other);
  ~CatSkillUnlockWindow() override;

  static constexpr const char* SaveSkillCatTapKey = "SaveSkillCatTapKey";

  engine::Ref<MessageWindow> unlockWindow, coinShopWindow;
  engine::Ref<CatIcon> unlockCatIcon, selectCatIcon;
  engine::Ref<ui::Label> coinValueLabel;
  int32_t unlockValue = 0;
  engine::Ref<engine::GameObject> baloon;

  void Update() override;
  const engine::MessageTable& Messages() const override;

  void OpenUnlockWindow(CatIcon* catIcon);
  void Unlock();

  // 1 once the player has had a usable skill hamster; only ever set.
  static bool SaveSkillCatTap();
  static void SetSaveSkillCatTap(bool value);
};
