#pragma once
// Achievements: twelve fixed ladders of thresholds over long-run counts (strokes, meals, full
// love, login days, hamsters owned, stages with stars, clears, failures, items used, player level,
// hours played, badges), each rung with one reward taken in order in the cage's achievements
// window. The save record keeps, per ladder, the id of the next rung whose reward is not taken.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class AchieveBase;

class AchieveManager : public engine::Component {
 public:
  AchieveManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  AchieveManager(const AchieveManager& other);

  enum class AchieveType : int32_t {
    Stroke = 0,
    Eat,
    Love,
    LoginDay,
    CatNum,
    StageNum,
    StageClear,
    StageGameOver,
    ItemUse,
    Level,
    PlayTime,
    Badge,
    Max = 12
  };
  enum class AchieveState : int32_t { Visible = 0, Clear = 1, Get = 2 };

  // One rung of a ladder.
  struct Achieve {
    int32_t id = 0;  // position within its ladder
    AchieveType achieveType = AchieveType::Stroke;
    shops::Category itemCategory = shops::Category::Diamond;
    int32_t itemId = 1;
    int32_t itemNum = 1;
    int32_t conditionNum = 0;
  };

  static constexpr int32_t Limit = 20;
  static constexpr float DistanceY = -95.0f;

  // ---- scene settings
  engine::Ref<AchieveBase> achieveBase;  // the template row
  engine::Ref<MessageWindow> achieveWindow;
  engine::Ref<MessageWindow> getItemWindow;
  engine::Ref<ui::Sprite> getItemSprite;
  std::vector<engine::Ref<engine::GameObject>> achieveNumObjectList;
  std::vector<engine::Ref<ui::Label>> achieveNumLabelList;
  engine::Ref<ui::Panel> panel;
  engine::Ref<engine::GameObject> limitTop, limitBottom;

  // ---- state
  std::vector<engine::Ref<AchieveBase>> achieveFrameList;
  int32_t limit = 0;
  int32_t frameListCount = 0;
  std::vector<Achieve> achieveAllDirect;
  int32_t clearNotGetNum = 0;
  engine::Vector3 offset{0, DistanceY, 0};
  engine::Vector3 pos, scl;
  std::optional<engine::Vector3> oldPnaelPosition;
  int32_t topIndex = 0;
  engine::Vector2 clipRange;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // The rung of the type whose threshold equals the count exactly; none otherwise.
  static std::optional<Achieve> CheckAchieve(AchieveType achieveType, int32_t conditionNum);
  // The ladder of a type; none for a type outside the twelve.
  static const std::vector<Achieve>* GetAchieveList(AchieveType achieveType);
  static const std::vector<std::vector<Achieve>>& AchieveAll();
  // Each type's own ladder (the lists AchieveAll holds in type order).
  static const std::vector<Achieve>& StrokeAchieveList() { return *GetAchieveList(AchieveType::Stroke); }
  static const std::vector<Achieve>& EatAchieveList() { return *GetAchieveList(AchieveType::Eat); }
  static const std::vector<Achieve>& LoveAchieveList() { return *GetAchieveList(AchieveType::Love); }
  static const std::vector<Achieve>& LoginDayAchieveList() { return *GetAchieveList(AchieveType::LoginDay); }
  static const std::vector<Achieve>& CatNumAchieveList() { return *GetAchieveList(AchieveType::CatNum); }
  static const std::vector<Achieve>& StageNumAchieveList() { return *GetAchieveList(AchieveType::StageNum); }
  static const std::vector<Achieve>& StageClearAchieveList() { return *GetAchieveList(AchieveType::StageClear); }
  static const std::vector<Achieve>& StageGameOverAchieveList() { return *GetAchieveList(AchieveType::StageGameOver); }
  static const std::vector<Achieve>& ItemUseAchieveList() { return *GetAchieveList(AchieveType::ItemUse); }
  static const std::vector<Achieve>& LevelAchieveList() { return *GetAchieveList(AchieveType::Level); }
  static const std::vector<Achieve>& PlayTimeAchieveList() { return *GetAchieveList(AchieveType::PlayTime); }
  static const std::vector<Achieve>& BadgeAchieveList() { return *GetAchieveList(AchieveType::Badge); }
  static int32_t GetAchieveSaveId(AchieveType achieveType);
  static void SetAchieveSaveId(AchieveType achieveType, int32_t id);
  static int32_t GetAchieveConditionNum(AchieveType achieveType);
  static void SetAchieveConditionText(AchieveType achieveType, ui::Label& label);

  void Open();
  void InitPanel();
  // Rebuilds the display list and the rows (also after a reward is taken).
  void CreateAchieve();
  void SetAchieveFrameContents(AchieveBase& row, const Achieve& achieve);
  void Switch(bool immediate);
  // Takes the reward of a row's rung: granted, its rung advanced, both saved in one step.
  void GetItem(AchieveBase& row);

 private:
  void Accept(const Achieve& achieve);
  void ShowWaitingBadges();
};

// One visible row of the achievements window.
class AchieveBase : public engine::Component {
 public:
  AchieveBase();
  // Copies for Instantiate; defined where the referenced types are complete.
  AchieveBase(const AchieveBase& other);

  engine::Ref<ui::Sprite> frameSprite, itemSprite;
  engine::Ref<ui::Label> itemLabel, clearLabel, conditionLabel, conditionNumLabel, getButtonLabel;
  engine::Ref<engine::GameObject> getButton;
  std::optional<AchieveManager::Achieve> achieve;
  engine::Ref<AchieveManager> achieveManager;
  bool clearFlag = false;
  bool getFlag = false;
  bool getItem = false;

  void Update() override;
  const engine::MessageTable& Messages() const override;
  // The row's get button.
  void GetItem();
};
