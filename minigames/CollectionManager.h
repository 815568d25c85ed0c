#pragma once
// The collection album's milestones: a hamster at 5, 10, 20, 30 and 40 owned pieces, offered one
// at a time, lowest first, through the album's milestone button; the album's size; and the key of
// the counts as they stood when the album was last opened. A milestone once paid is recorded, so
// it never pays twice even after its hamster has left the player.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Sprite.h"

class CollectionManager : public engine::Component {
 public:
  enum class Condition : int32_t { None = -1, Strok = 0, Eat = 1, Gacha = 2, Max = 3 };
  enum class GiveItemType : int32_t { None = -1, Cheese = 0, Coint = 1, Hamster = 2, Max = 3 };

  struct ItemGetInfo {
    GiveItemType getItem = GiveItemType::None;
    int32_t id = 0;  // the hamster kind
    int32_t collectionNum = 0;
    std::string spriteName;
  };

  // The number of album pieces.
  static inline int32_t Collection_Type_Num = 44;
  static constexpr int32_t GetItemNeedMax = 40;
  static constexpr const char* OldCollectionListKey = "OldCollectionListKey";
  // The milestones paid so far, one bit per milestone index.
  static constexpr const char* PaidMilestoneKey = "CollectionPaidMilestoneKey";

  int32_t giveItemId = -1;
  engine::Ref<engine::GameObject> hamsterButton;
  engine::Ref<engine::GameObject> helpButton;
  engine::Ref<MessageWindow> itemGetWindow;
  engine::Ref<ui::Sprite> itemGetSprite;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<ui::Sprite> messageSprite;
  std::vector<ItemGetInfo> itemGetInfoList;

  CollectionManager();

  void Start() override;
  const engine::MessageTable& Messages() const override;

  int32_t HaveCollectionNum() const;
  bool GetItemCheck(int32_t id);
  void GetItemCheckAll();
  void OpenHamsterGetWindow();
  void SetItemGetWindow(int32_t id);
  void GetHamsterCloseButton();
  // Whether piece `type` is owned; `condition` is not used.
  bool GetCollectionNum(int32_t type, Condition condition) const;
  void SetMessageWindow(int32_t type);
  // Reads a piece's master row and count and changes nothing: pieces are won only as rewards.
  int32_t SetNumType(int32_t type, bool window);
  void SetNumConditionAll();
  void SetNumConditionTypeAll(Condition condition);

  static bool MilestonePaid(int32_t id);
};
