#pragma once
// The dress-up window of the playground: a picker of the owned dressable kinds, a tab per dress
// type with a two-row grid of the type's items (owned counts, worn and new marks), a preview of
// the hamster being dressed, and the dress capacity with the purchase of one more slot. Wearing
// more types than the capacity allows opens that purchase instead.

#include <cstdint>
#include <string>
#include <vector>

#include "cage/DressUp.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

class BuyDiamondButton;
class CageManager;
class DressUpHamster;
class DressUpItem;
class HamsterAnimation;

class DressUpWindow : public engine::Component {
 public:
  static constexpr float itemDistanceX = 65.0f;
  static constexpr float itemDistanceY = -65.0f;
  static constexpr float hamsterDistanceX = 77.0f;
  static constexpr float LeftLimit = -195.0f;
  static constexpr float RightLimit = 0.0f;
  static constexpr float ArrowOffset = 10.0f;
  static constexpr int32_t DressCapacityMax = 3;
  static constexpr const char* OldDressUpHeadKey = "OldDressUpHeadKey";
  static constexpr const char* OldDressUpClothesKey = "OldDressUpClothesKey";
  static constexpr const char* OldDressUpFaceKey = "OldDressUpFaceKey";

  engine::Ref<CageManager> cageManager;
  engine::Ref<HamsterAnimation> hamsterAnimation;  // the preview; its kind is the one dressed
  DressUp::Type baseCategory = DressUp::Type::head;
  std::vector<int32_t> itemNoList;
  std::vector<engine::Ref<ui::Sprite>> tabFilterList;
  engine::Ref<DressUpItem> dressUpItemBase;
  std::vector<engine::Ref<DressUpItem>> dressUpItemList;
  engine::Ref<DressUpHamster> dressUpHamsterBase;
  std::vector<engine::Ref<DressUpHamster>> dressUpHamsterList;
  engine::Ref<ui::Sprite> bodySprite, headSprite, footFrontSprite;
  bool create = false;
  bool createHamster = false;
  engine::Vector3 pos;
  engine::Ref<BuyDiamondButton> dressCapacityPlusButton;
  engine::Ref<ui::Label> dressCapacityLabel;
  engine::Ref<engine::GameObject> arrowLeft, arrowRight;
  engine::Ref<ui::ScrollView> draggablePanelArrow;

  void OnEnable() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void SetTab(const std::string& value);
  void CloseDressUpWindow();
  void SetHamsterSprite();
  void SetDressUpItemPosition();
  void CreateShopitemList();
  void SetNewSprite();

  // The seen dress text of a type ("" while the type's current text is empty).
  std::string GetOldDressUpStirng(DressUp::Type type) const;
  static std::string oldDressUpHeadString();
  static void oldDressUpHeadString(const std::string& value);
  static std::string oldDressUpClothesString();
  static void oldDressUpClothesString(const std::string& value);
  static std::string oldDressUpFaceString();
  static void oldDressUpFaceString(const std::string& value);
  // Stores the type's current dress text as seen.
  void SetOldDressUpString(DressUp::Type type);

  // The body, head and front-foot pictures of a kind's model.
  static void SetBodySprites(int32_t kind, ui::Sprite* body, ui::Sprite* head, ui::Sprite* footFront);
  // From an item entry: the capacity purchase, and the redress after a change.
  void OpenDressCapacityPurchase();
  void DressChanged(int32_t kind, int32_t itemNo);

 private:
  void CreateHamsterList();
  void UpdateCapacity();
  void UpdateArrows();
  engine::Vector3 GridPosition(size_t index) const;
};
