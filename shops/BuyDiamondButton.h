#pragma once
// The item catalogue and the buy button.
//
// The catalogue (static part) is the game's one table of everything that can be bought with
// diamonds or coins: 201 rows, row n describing item type n, built on first use and kept for the
// run. Rows are shared and mutable: a price written by the remote settings or a window is seen by
// every reader until the next write or the end of the run.
//
// The component is one buy button in a scene, bound to one row. Its click fills the shared
// purchase window from the row and opens it; once paid, the window's success list calls
// BuySccessItem() here, which grants the row (AddItem), logs the purchase and saves.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"
#include "playerdata/SaveRows.h"
#include "shell/CallMethod.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class BuyDiamondWindow;

class BuyDiamondButton : public engine::Component {
 public:
  using CurrencyType = shops::CurrencyType;
  using ItemType = shops::ItemType;
  using Category = shops::Category;

  static constexpr int32_t kRowCount = 201;

  // One catalogue row.
  struct Item {
    std::string title;           // text key of the window title (Normal slot); "" for none
    std::string text;            // text key of the description; furniture rows: the type's name
    std::string itemSpriteName;  // icon; "" where the caller draws it
    std::string itemAtlasName;   // "", "Shop", "Item" or "Animetion"
    CurrencyType currency = CurrencyType::Diamond;
    int32_t itemPrice = 0;
    int32_t addNum = 0;  // amount; hamster rows the kind; furniture rows the number; free play seconds
    int32_t unlockLevel = 0;
    int32_t unlockTrainingLevel = 0;
    Category category = Category::None;

    bool operator==(const Item&) const = default;
  };

  // The catalogue, built on first use.
  static std::vector<Item>& itemList();
  // The rows as they are built (the values a run starts with).
  static std::vector<Item> BuildCatalogue();
  // Throws away run-time writes: the next use builds the catalogue again (tests).
  static void ResetCatalogue();

  // ---- catalogue reads and writes (an item type outside the rows logs a warning; reads then give
  //      price 0, Diamond, empty texts)
  static int32_t GetPrice(ItemType itemType);
  static int32_t GetPriceButton(ItemType itemType) { return GetPrice(itemType); }
  static CurrencyType GetCurrencyType(ItemType itemType);
  static std::string GetCurrencyTypeSpriteName(ItemType itemType);
  static std::string GetDescriptionText(ItemType itemType);
  static std::string GetDescriptionTextNonNewLine(ItemType itemType);
  // Price, "363", the currency's name ("49" diamonds / "85" coins) and "644", Button slot.
  static std::string GetPriceButtonText(ItemType itemType, CurrencyType currency);
  // How many the player holds of a puzzle item or life; -1 for every other type.
  static int32_t GetItemPossession(ItemType itemType);
  // A negative price is refused with a warning (the row keeps its price).
  static void UpdatePrice(ItemType itemType, int32_t price, bool diamond);
  // Points the sprite at the atlas that holds the row's icon.
  static void SetAtlas(const Item& item, ui::Sprite& sprite);
  // The row, or null (with a warning) for a type outside the catalogue.
  static Item* Row(ItemType itemType);

  // ---- scene settings
  ItemType itemType = ItemType::Max;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  engine::Ref<ui::Sprite> currencySprite;
  engine::Ref<ui::Label> priceLabel;
  bool onClickFlag = true;
  bool directFlag = false;
  bool immediateFlag = false;
  bool stageFreeFlag = false;
  bool strokeFreeFlag = false;
  std::vector<CallMethod> buySccessMethodList;

  void Update() override;
  const engine::MessageTable& Messages() const override;

  // Takes the row price from coins or diamonds; no balance check, no save.
  void MinusPrice();

  // ---- purchase (the confirmation window does the paying)
  void OnClick();
  void OpenBuyWindow();
  // Grants the own row, logs and saves: the call the window's success list sends by name.
  void BuySccessItem();
  // Grants and logs one row; no save.
  void BuySccessItem(ItemType type);
  // Adds addNum to a category's counter, or performs the category's special grant; the new value,
  // or -1 where nothing is counted. Never saves.
  int32_t AddItem(Category category, int32_t addNum);
  // The type a purchase is logged under: a continue ticket during an event play is the event one.
  static ItemType GetItemType(ItemType type);
  void BuySuccessCoupling(ItemType itemNo);
  // The skill cool-down purchase of a skill hamster (the caller takes the diamonds).
  void BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& item, int32_t stateNo, bool reset, int32_t itemId);

 private:
  void BuySuccessStageUnlock();
};
