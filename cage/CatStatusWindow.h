#pragma once
// The status window of one owned hamster, opened by holding its icon in the hamster list: breed,
// skills, strokes and meals, the love bar, the mix button's state and the name with its rename
// button. A baby can also be given away: after a confirmation it walks from the player's house to
// another house, its row is marked as given away and the player receives a diamond.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CageManager;
class CatIcon;
class CatManager;
class NameInputWindow;

class CatStatusWindow : public engine::Component {
 public:
  CatStatusWindow();
  // Copies for Instantiate; defined where the referenced types are complete.
  CatStatusWindow(const CatStatusWindow& other);
  ~CatStatusWindow() override;

  static constexpr int32_t SellDiamond = 1;
  static constexpr float UpdateTime = 1;
  static constexpr float heartScaleUp = 1.2f;
  static constexpr float houseScaleTime = 0.35f;
  static constexpr float scaleTime = 0.5f;
  static constexpr float lookTime = 1.5f;
  static constexpr float moveTime = 2;

  // ---- scene settings
  engine::Ref<CageManager> cageManager;
  engine::Ref<MessageWindow> catStatusWindow, checkWindow, goodByeWindow;
  engine::Ref<NameInputWindow> catNameInputWindow;
  engine::Ref<CatManager> iconSprite;
  engine::Ref<ui::Sprite> babyIconSprite, background;
  engine::Ref<ui::Label> titleLabel, catNameDesLabel, strokeNumDesLabel, eatNumDesLabel, loveDesLabel;
  engine::Ref<ui::Label> catNameLabel, noNameLabel, strokeNumLabel, eatNumLabel, breedLabel, skillLabel, loveMaxLabel,
      nameButtonLabel, desLabel, numLabel;
  engine::Ref<ui::Sprite> loveBarSprite, mixButtonSprite;
  engine::Ref<engine::GameObject> sellButton;
  // The farewell scene.
  engine::Ref<CatManager> babySprite;
  engine::Ref<engine::GameObject> babyMove, babyScale;
  engine::Ref<ui::Sprite> myHouseSprite, otherHouseSprite;
  engine::Ref<engine::GameObject> heartObject;
  engine::Vector3 babyStartPosMy, babyEndPosMy, babyStartPosOther, babyEndPosOther, heartStartPos, heartEndPos;

  // ---- state
  engine::Ref<CatIcon> catIcon;
  bool babyFlag = false;
  std::optional<Tbl_User_Item> catData;
  std::optional<Mst_Cat> catMst;
  float updateTimer = 1;
  engine::Vector3 houseScale = engine::Vector3::one();

  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Open(int32_t catNo, int32_t identityNo, float scale, CatIcon* icon);
  bool IsOpen();
  void UpdateStatus();

  void OpenCatNameInputWindow();
  void OpenCheckWindow();
  void OepnGoodByeWindow();
  void StartGoodByeAnimation();
  void MoveCenterAnimation();
  void MoveLookAnimation();
  void MoveOtherHouseAnimation();
  void ScaleAnimation();
  void HeartAnimation();
  void MyHouseScaleEnd();
  void OtherHouseScaleEnd();
  void EndAnimation();
  void BabySell();

 private:
  void InitText();
  void HouseScaleUp(ui::Sprite* house, const char* onEnd);
};
