#pragma once
// The shared purchase-confirmation window, and the game-wide reward operations.
//
// Static half: every reward of the game is a triple (category, item id, amount). GetItem turns one
// into a change of the save record and saves; SetSpriteName and its helpers draw a reward's icon;
// SendUserItemsData posts one currency-use log record, fire and forget.
//
// Window half: one window per scene, reused by every buy button. A button fills it from its
// catalogue row and opens it; the yes button checks the balance (the not-enough dialog opens when
// the player is short), takes the price and runs the success calls, then the close calls, closes
// and plays the purchase sound. In direct mode a player short of diamonds is sent to the
// real-money purchase instead.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class BuyCheckWindow;

class BuyDiamondWindow : public engine::Component {
 public:
  using Category = shops::Category;
  using ItemId = shops::ItemId;

  // Kinds in each owned-object category.
  static constexpr int32_t BuyCatMax = 11;
  static constexpr int32_t BedMax = 22;
  static constexpr int32_t BowlMax = 7;
  static constexpr int32_t PoolMax = 7;
  static constexpr int32_t GroundMax = 12;
  static constexpr int32_t FoodMax = 7;
  static constexpr int32_t BackGroundMax = 8;
  static constexpr int32_t FenceMax = 8;
  static constexpr int32_t HurdleMax = 5;
  static constexpr int32_t ToyMax = 5;
  static constexpr int32_t DecorationMax = 32;
  static constexpr int32_t WheelMax = 21;
  static constexpr int32_t SlideMax = 5;
  static constexpr int32_t SwingMax = 5;
  static constexpr int32_t Infinite = 9999999;

  // ---- reward grant
  // Grants one reward and saves (a coin pack found in the coin list returns before the save).
  // The new count where the category is a counter, else 0. For owned objects itemId is the kind
  // or number and scale the new hamster's size; reloadScene reloads the active scene after a stage
  // unlock or an owned object.
  static int32_t GetItem(Category category, int32_t itemId, int32_t itemNum, int32_t scale, bool reloadScene);
  // The grants after which GetItem reloads the scene: stage unlocks, hamsters and furniture.
  static bool GrantReloadsScene(Category category);
  // Posts one currency-use record to "/history/insertUserItems"; the reply is ignored.
  static void SendUserItemsData(int32_t itemCategory, int32_t itemId, int32_t stageNumber, int32_t itemNum,
                                int32_t itemBefore, int32_t itemAfter, int32_t diamondValue, int32_t diamondBefore,
                                int32_t diamondAfter);

  // ---- reward vocabulary
  static std::string GetItemPost(Category category);
  static int32_t GetItemNum(Category category);
  static BuyDiamondButton::ItemType GetItemType(Category category);
  static std::string GetItemSpriteName(Category category, int32_t itemId);
  static std::string GetShopItemSpriteName(Category category, int32_t itemId);
  // Puts a furniture icon on the sprite (shop atlas, 10 units back, flattened); the name to set,
  // or "" (sprite untouched) for an item outside the category.
  static std::string GetItemSpriteName(ui::Sprite& sprite, int32_t itemId, Category category);
  // Draws any reward's icon and returns the sprite name it set.
  static std::string SetSpriteName(ui::Sprite& sprite, Category category, int32_t itemId, bool hide);
  static std::string GetItemNameCity(Category category, int32_t itemNo);
  static void NotSupport(ui::Sprite& iconSprite, ui::Label& itemNameLabel);
  // The (always empty) event-furniture list of a furniture category type 2 to 14, else null.
  static std::vector<BuyDiamondButton::ItemType>* GetEventItemList(int32_t categoryType);
  static void ResetStatics();
  // ---- shop tabs (BuyDiamondWindowTabs.cpp)
  // Stored "FurnitureShopTabKey" + category: the version of that tab the player has seen.
  static constexpr const char* FurnitureShopTabKey = "FurnitureShopTabKey";
  // The current version of each shop tab; a tab whose seen version is lower shows its new mark.
  static constexpr int32_t NewCat = 0, NewBed = 0, NewBowl = 0, NewPool = 0, NewGround = 0, NewToy = 0, NewFood = 0,
                           NewBackGround = 0, NewFence = 0, NewHurdle = 0, NewDecoration = 0, NewWheel = 0,
                           NewSlide = 0, NewSwing = 0;
  static void SetTabSprite(ui::Sprite& sprite, Category category);
  static void SetTabLabel(ui::Label& label, Category category);
  // The tab's name (Button slot); "" for a category without a tab.
  static std::string GetItemName(Category category);
  static int32_t GetTabNewValue(Category category);
  static int32_t GetTabKeyValue(Category category);
  static bool GetTabIsNew(Category category);
  static void UpdateTabKeyValue(Category category);

  static inline std::vector<BuyDiamondButton::ItemType> EventBedList, EventBowlList, EventPoolList, EventGroundList,
      EventFoodList, EventBackGroundList, EventFenceList, EventHurdleList, EventToyList, EventDecorationList,
      EventWheelList, EventSlideList, EventSwingList;

  // ---- scene settings and window state
  engine::Ref<ui::Label> title;
  std::string titleText;
  BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::Max;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Label> text;
  std::string textText;
  engine::Ref<ui::Label> text2;
  engine::Ref<ui::Label> diamondText;
  engine::Ref<ui::Sprite> currencySprite;
  int32_t itemPrise = 0;
  BuyDiamondButton::CurrencyType currency = BuyDiamondButton::CurrencyType::Diamond;
  engine::Ref<engine::GameObject> plusButton;
  engine::Ref<engine::GameObject> coinButton;  // carries the TouchMessage that opens the coin shop
  std::vector<CallMethod> buySccessMethodList;
  std::vector<CallMethod> buyCloseMethodList;
  engine::Ref<MessageWindow> window;
  bool directFlag = false;
  bool stageFreeFlag = false;
  bool strokeFreeFlag = false;
  bool saleFlag = false;
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> stageFreeButton;
  engine::Ref<engine::GameObject> strokeFreeButton;
  engine::Ref<ui::Label> stageFreeLabel;
  engine::Ref<ui::Label> strokeFreeLabel;
  engine::Ref<engine::GameObject> freeSprite;
  engine::Ref<engine::GameObject> lifeImageObj;
  std::vector<engine::Ref<engine::GameObject>> saleAnimeList;
  engine::Vector3 yesButtonPosDefault;
  engine::Vector3 pos;
  engine::Ref<engine::GameObject> videoButton;
  engine::Ref<engine::GameObject> saleAnime;
  engine::Ref<BuyCheckWindow> checkWindow;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Open();
  void OnClick();
  void BuyStart();
  void BuyStartDirectDiamond();
  void BuySuccessDirect();
  void Close();
  // Whether the player holds at least itemPrice of the currency; when short and shopOpen, the
  // not-enough dialog opens.
  bool CheckCurrency(bool shopOpen, BuyDiamondButton::CurrencyType currency, int32_t itemPrice);
  bool CheckCurrency(bool shopOpen, BuyDiamondButton::ItemType itemType);
  // The first start: the texts and the free mark as Open shows them (the popup stays shut), the
  // description on one line, the yes button's default place and the sale marks.
  void InitBuy();
  void SetyesButtonPosDefault();
  void SetHeartSale();
  void SetSale();
  void UpdateStageStrokeFree();

 private:
  // The fields the window shows, from its item type (InitBuy's first steps).
  void ShowTexts();
  void SetYesButton();
  bool StageFreeOffer() const;
  bool StrokeFreeOffer() const;
  bool LifeVideoOffer() const;
  void Pay();
};
