#pragma once
// The skill hamster: once ten normal stages have results, a love-full hamster of the cage helps
// in the puzzle stages with its skill. The window chooses it (remembering the choice between runs)
// and publishes it in UseCat, which the puzzle stage reads; its list shows each qualifying
// hamster's skill texts, lock and cool-down.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"

class CatIcon;
class CatManager;

class CatSkillSelectWindow : public engine::Component {
 public:
  CatSkillSelectWindow();
  // Copies for Instantiate; defined where the referenced types are complete.
  CatSkillSelectWindow(const CatSkillSelectWindow& other);
  ~CatSkillSelectWindow() override;

  static constexpr int32_t Row = 1;
  static constexpr float DistanceX = 0;
  static constexpr float DistanceY = 140;
  static constexpr int32_t StageResultsNeeded = 10;
  static constexpr const char* SaveSkillCatNoKey = "SaveSkillCatNoKey";
  static constexpr const char* SaveSkillCatIdentityKey = "SaveSkillCatIdentityKey";

  // The chosen skill hamster, read by the puzzle stage; cleared when a skill window starts.
  static inline std::optional<Tbl_User_Item> UseCat;

  // ---- scene settings
  bool use = true;
  int32_t cageNo = 0;
  bool loveMaxOnly = true;
  engine::Ref<CatIcon> catIconBase;
  engine::Ref<MessageWindow> catSelectWindow;
  engine::Ref<engine::GameObject> catSkillObject;
  engine::Ref<CatManager> catSkillButton;
  engine::Ref<ui::Label> restTimeLabel;

  // ---- state
  std::vector<engine::Ref<CatIcon>> catIconList;
  bool create = false;
  bool coolTime = false;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Open();
  // The hamster that helps now (the stored choice first), stored as the choice; none without one.
  std::optional<Tbl_User_Item> CheckLoveMax();

  static int32_t SaveSkillCatNo();
  static void SetSaveSkillCatNo(int32_t value);
  static int32_t SaveSkillCatIdentity();
  static void SetSaveSkillCatIdentity(int32_t value);
  static void ResetStatics();

 private:
  void CreateIcons();
  bool Qualifies(const Tbl_User_Item& row) const;
};
