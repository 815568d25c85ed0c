#pragma once
// One piece of cage furniture bound to a furniture category: which item of the category is shown
// (from the player's inventory, or from the layout of a visited cage), its sprite, its saved
// position, and a spin. The bed, the bowl, the wheel and the swing build on it.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveRows.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class StationaryMove;

class FurnitureManager : public engine::Component {
 public:
  FurnitureManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  FurnitureManager(const FurnitureManager& other);

  // ---- scene settings
  engine::Ref<StationaryMove> stationaryMove;  // pick-up of a movable piece
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<ui::Panel> panel;  // shown only while the sprite is shown
  engine::Ref<ui::Sprite> itemSprite;
  ORMAccess::CategoryType itemType = ORMAccess::CategoryType::Max;
  bool always = false;            // show item 1 when there is no item
  bool posUpdateFlag = false;     // the position is restored from and saved to the inventory row
  bool colliderSizeAuto = false;  // the touch area follows the sprite's size

  // ---- state
  int32_t itemNo = 1;  // -1: none
  std::optional<Tbl_User_Item> useItem;
  bool rotFlag = false;
  float rotValue = 0;  // degrees per frame

  float templateZ = 0;  // the depth the scene placed the piece at

  void Awake() override { templateZ = transform().localPosition().z; }
  void Start() override;
  void Update() override;

  void Init();
  void ChangeSprite(int32_t itemNo);
  void UpdatePositionFromDatabase();
  void UpdatePositionDatabase();
  void SetRotate(bool rotFlag, float rotValue);
  // The item's picture is shown in the scene.
  bool SpriteShown() const;
  // The piece is held by the player's finger.
  bool Dragged() const;
  int32_t Category() const { return static_cast<int32_t>(itemType); }

 protected:
  // Steps 1 to 4 of a sprite change (without the save), shared by the pieces that name their
  // sprites themselves; the name is the reward sprite of (category + 40, number).
  void ShowItem(int32_t number);
  void ApplySpriteSize();
  void MoveTo(float x, float y);
};
