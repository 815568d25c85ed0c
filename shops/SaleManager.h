#pragma once
// The timed sales of the cage and the map. When it starts it asks the server for the sale
// campaigns, picks the first one this player may see now and shows it: a sale button with the
// time left and a window with the list price, the sale price, the percentage off, the bundle and
// a buy button. A campaign is paid with diamonds or with a store product, and is a one-time offer
// or comes back every `loop` days after the player's registration. What the player saw, opened
// and bought is kept per campaign in an item row of category 18; a running offer's time left is
// one of the save record's sale timers, so it counts down while the app is closed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "playerdata/MstSale.h"
#include "playerdata/SaveData.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class BuyDiamondButton;
class BuyDiamondWindow;
class DiamondShop;

namespace Quillmarsh::Json {
class JsonOperation;
}

class SaleManager : public engine::Component {
 public:
  // The reply of "/user/loadMstSale2".
  struct MstSaleList {
    std::vector<Mst_Sale> mstSaleList;
    std::string insertTime;
    std::string nowTime;
  };
  struct ItemInfo {
    shops::Category category = shops::Category::None;
    int32_t itemNo = 0;
    int32_t itemNum = 0;
    bool operator==(const ItemInfo&) const = default;
  };
  enum class ConditionsType : int32_t {
    LoginNum1 = 1,
    LoginNum2 = 2,
    LoginNum3 = 3,
    UserLevel = 4,
    StageNo = 5,
    NotPurchase = 6,
    OnePurchase = 7,
    MorePurchase = 8,
    JPOnly = 9,
    NotJPOnly = 10,
    NotExtension = 11,
    Extension = 12,
    AnimalCapacity = 13,
    PlayTime = 14,
    Max = 99
  };

  static constexpr int32_t AppVersion = 304;
  static constexpr float SpriteMinPosY = 120.0f;
  static constexpr float NameTwoPosY = 17.5f;
  static constexpr int32_t SaleCategory = 18;

  SaleManager();
  SaleManager(const SaleManager& other);
  ~SaleManager() override;

  // ---- scene settings
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<MessageWindow> successWindow;
  engine::Ref<engine::GameObject> saleButton;
  engine::Ref<ui::Label> restTimeButtonLabel;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  engine::Ref<BuyDiamondButton> buyDiamondButtonDummy;
  engine::Ref<ui::Label> titleLabel;
  std::vector<engine::Ref<ui::Sprite>> spriteList;
  std::vector<engine::Ref<ui::Label>> nameList;
  std::vector<engine::Ref<ui::Label>> numList;
  engine::Ref<ui::Label> beforeLabel;
  engine::Ref<ui::Label> afterLabel;
  engine::Ref<ui::Label> offLabel;
  engine::Ref<ui::Label> restTimeLabel;
  engine::Ref<engine::GameObject> dateLabel;
  engine::Ref<ui::Label> successTitleLabel;
  engine::Ref<DiamondShop> diamondShop;
  engine::Ref<engine::GameObject> priceObject;
  engine::Ref<engine::GameObject> purchaseObject;
  engine::Ref<engine::GameObject> timeObject;
  engine::Ref<ui::Sprite> diamondSprite;
  engine::Ref<ui::Label> description;
  engine::Ref<ui::Label> diamondNum;
  engine::Ref<ui::Label> diamondPrice;

  // ---- state
  std::optional<Mst_Sale> sale;
  std::vector<ItemInfo> itemInfoList;
  std::vector<Tbl_User_Item> userSaleList;
  std::optional<SaveData::SaleRestTime> saleRestTime;
  double restTime = 0;
  int32_t money = 0;
  bool dialogOpen = false;
  int32_t saleTimeTemp = 0;
  int32_t identityNo = 0;
  bool first = false;
  std::string productId;
  bool isPurchase = false;
  bool buying = false;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void LoadMstSaleList();
  void LoadMstSaleListSuccess(Quillmarsh::Json::JsonOperation& request);
  // Applies a mapped reply and chooses again.
  void ApplyMstSaleList(const MstSaleList& reply);
  void Check();
  bool CheckConditions(int32_t condition, int32_t conditionNum, int32_t loopDay, int32_t loopNum);
  bool GetUserSaleBuy(int32_t id) const;
  int32_t GetUserSaleTime(int32_t id) const;
  int32_t GetUserSaleLoopNum(int32_t id) const;
  bool GetUserSaleFirst(int32_t id) const;
  void SaveUserSale(int32_t id, bool buy, bool button, bool dialog, int32_t saleTime);
  void OpenSale();
  void CloseSale();
  void Buy();
  void BuyDiamond();
  void Purchase();
  void SetProduct(const std::string& productId);
  void CheckProduct(std::function<void()> action);
  void ConnectSuccess();
  void CheckDialog();
  void SaveCheck(int32_t saleTime);
  void SetSaleButton(bool active);
  void UpdateRestTime();
  void UpdateSpriteAndLabel();
  void UpdatePurchase();
  int32_t GetSceneNo() const;
  static bool TryPerceInt(const std::string& text, int32_t& value);

  // ---- the rules, shared with tests
  // Whole days from the registration to the server's now (the clock time of day counts).
  static int32_t DayCount(const engine::DateTime& insertTime, const engine::DateTime& nowTime);
  // floor((1 − after / before) × 100) in single precision; 0 when before < 1.
  static int32_t PercentOff(int32_t before, int32_t after);
  // The bundle's entries; malformed ones are skipped, and a refused bundle (an amount below 0 or
  // a category the grant does not know) reads as none.
  static std::optional<std::vector<ItemInfo>> ParseItemInfo(const std::string& text);
  // "HH:mm:ss" under a day, else the whole days followed by text "143".
  static std::string RestTimeText(double seconds);

 private:
  const Tbl_User_Item* UserSale(int32_t id) const;
  void ReadUserSales();
  void ShowOffer(const Mst_Sale& chosen, bool timerFound);
};

HAMSTER_RECORD(SaleManager::MstSaleList, mstSaleList, insertTime, nowTime)
