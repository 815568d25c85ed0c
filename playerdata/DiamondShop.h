#pragma once
// The diamond store's class, and the holder of the settings the server pushes: prices and their
// currencies, sale marks, free-play, breeding and mood times, rewarded-video offers, feature
// buttons, the ad stage, the login-bonus days, race points and the cage's promotion button.
//
// Most settings are stored settings (keys ending in "Key") with a built-in default, so the game
// runs offline on the last values received; the feature flags are statics of one run, reset by
// every settings reply so that a flag stays on only while the server keeps sending it. All of
// this is static and works without a store window on screen; the window itself is a component
// that builds on this class.
//
// LoadProductInfo asks "/user/loadProductInfo" for the settings; see DiamondShopProductInfo.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/json/Record.h"
#include "playerdata/StoredSetting.h"
#include "shops/ShopEnums.h"
#include "toolkit/basic/EnumMembers.h"

namespace Quillmarsh::Json {
class JsonOperation;
}
class DiamondShopItem;
class MessageWindow;
namespace ui {
class Label;
}

class DiamondShop : public engine::Component {
 public:
  enum class HeartType : int32_t { Life = 0, Stamina = 1, Disease = 2, Max = 3 };
  enum class VidoraType : int32_t { None = 0, Daily = 1, Start = 2, AnyTime = 3, Max = 4 };
  enum class TapjoyPlace : int32_t {
    DiamondShop = 0,
    NoLife = 1,
    StageSelect = 2,
    FurnitureShop = 3,
    NormalShop = 4,
    CoinShop = 5,
    DiamondShopBar = 6
  };

  // One offer-wall placement.
  struct TapjoyAndCAReward {
    bool show = false;
    int32_t caRewardPercentage = 0;
    TapjoyPlace tapjoyPlace = TapjoyPlace::DiamondShop;
  };
  // One breeding-time option: hours and percent.
  struct MagniTime {
    int32_t time = 0;
    int32_t magni = 0;
    bool operator==(const MagniTime&) const = default;
  };
  // One login-bonus day: diamonds (true) or coins, how many, and its captions.
  struct LoginBonusItem {
    bool diamond = false;
    int32_t itemNum = 0;
    std::string des;
    std::string desEn;
    bool operator==(const LoginBonusItem&) const = default;
  };
  struct ExpAndCoin {
    int32_t exp = 0;
    int32_t coin = 0;
    bool operator==(const ExpAndCoin&) const = default;
  };
  // One purchasable pack: a diamond pack of the store, or a coin pack of the coin shop.
  struct DiamondInfo {
    std::string productId;
    int32_t valueJP = 0;
    std::string valueEN;
    int32_t num = 0;
    std::string descriptionJP;
    std::string descriptionEN;
    std::string itemSpriteName;
    int32_t index = 0;
    std::string successMethodName;
    bool saleFlag = false;
    engine::DateTime end;
    int32_t mstProductId = 0;
  };
  // The reply of "/user/loadProductInfo".
  struct ProductInfo {
    struct ProductData {
      int32_t id = 0;
      std::string productId;
      std::string name;
      std::string spriteName;
      int32_t volume = 0;
      int32_t priceJp = 0;
      std::string price;
      std::string descriptionJp;
      std::string description;
      int32_t deleteFlg = 0;
      int32_t categoryId = 0;
    };
    std::vector<ProductData> productList;
    std::vector<ProductData> othersList;
    std::vector<ProductData> coinList;
  };

  // The banner rule: banners show when the stored switch is on and the paying-player rule does
  // not hide them.
  struct BannerDispSetting {
    bool Get() const;
    void Set(bool value) const { playerdata::InvertedFlag{"BannerDispKey"}.Set(value); }
  };
  // The server's "no banner for paying players": on only for a record whose isPurchase is not 0.
  struct BannerNoDispAdUserSetting {
    bool Get() const;
    void Set(bool value) const { playerdata::OnFlag{"BannerNoDispAdUserKey"}.Set(value); }
  };

  // The app's own version number, compared against the server's version bounds.
  static constexpr int32_t AppVersion = 304;

  // ---- stored settings
  using IntSetting = playerdata::IntSetting;
  using FloatSetting = playerdata::FloatSetting;
  using TextSetting = playerdata::TextSetting;
  using InvertedFlag = playerdata::InvertedFlag;
  using OnFlag = playerdata::OnFlag;

  static constexpr IntSetting AdDispStage{"AdDispStageKey", 99999};
  static constexpr IntSetting AdUserNo{"AdUserNoKey", -1};
  static constexpr IntSetting RecoveryStaminaVideoValue{"RecoveryStaminaVideoValueKey", 10};
  static constexpr BannerDispSetting BannerDisp{};
  static constexpr BannerNoDispAdUserSetting BannerNoDispAdUser{};
  static constexpr IntSetting StageUnlockDiamondNum{"StageUnlockDiamondNumKey", 10};
  static constexpr InvertedFlag StageUnlockDiamond{"StageUnlockDiamondKey"};
  static constexpr OnFlag StageUnlockSale{"StageUnlockSaleKey"};
  static constexpr IntSetting FreeStageTime{"FreeStageTimeKey", 3600};
  static constexpr IntSetting FreeStagePrice{"FreeStagePriceKey", 30};
  static constexpr InvertedFlag FreeStagePriceTypeDiamond{"FreeStagePriceTypeDiamondKey"};
  static constexpr InvertedFlag FreeStage{"FreeStageKey"};
  static constexpr IntSetting FreeStrokeTime{"FreeStrokeTimeKey", 120};
  static constexpr IntSetting FreeStrokePrice{"FreeStrokePriceKey", 30};
  static constexpr InvertedFlag FreeStrokePriceTypeDiamond{"FreeStrokePriceTypeDiamondKey"};
  static constexpr InvertedFlag FreeStroke{"FreeStrokeKey"};
  static constexpr TextSetting MixTime{"MixTimeDefaultKey", "8_100&4_50&2_20&1_10"};
  static constexpr FloatSetting MixTimeMagni{"MixTimeMagniKey", 1.0f};
  static constexpr InvertedFlag MixTimeUse{"MixTimeUseKey"};
  static constexpr IntSetting DressUpUnlockLevel{"DressUpUnlockLevelKey", 10};
  static constexpr IntSetting DressCapacityPrice{"DressCapacityPriceKey", 10};
  static constexpr InvertedFlag DressCapacityPriceTypeDiamond{"DressCapacityPriceTypeDiamondKey"};
  static constexpr IntSetting StaminaPlusSec{"StaminaPlusSecKey", 1};
  static constexpr TextSetting LoginBonusItemString{
      "LoginBonusItemKey", "1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_300_+200_+200"};
  static constexpr IntSetting FeelingTime{"FeelingTimeKey", 3600};
  static constexpr IntSetting DiseaseTime{"DiseaseTimeKey", 432000};
  static constexpr IntSetting FeelingRandomTime{"FeelingRandomTimeKey", 600};
  static constexpr TextSetting FeelingExpAndCoinString{"FeelingExpAndCoinKey", "1_1"};
  static constexpr IntSetting MedicinePrice{"MedicinePriceKey", 3};
  static constexpr InvertedFlag MedicinePriceTypeDiamond{"MedicinePriceTypeDiamondKey"};
  static constexpr IntSetting RaceDaily{"RaceDailyKey", 3};
  static constexpr TextSetting RacePointEasy{"RacePoint_Easy_Key", "15&8&3&1"};
  static constexpr TextSetting RacePointNormal{"RacePoint_Normal_Key", "30&16&6&1"};
  static constexpr TextSetting RacePointHard{"RacePoint_Hard_Key", "45&24&9&1"};
  static constexpr IntSetting HeartPrice{"HeartPriceKey", 10};
  static constexpr InvertedFlag HeartPriceTypeDiamond{"HeartPriceTypeDiamondKey"};
  static constexpr OnFlag HeartSale{"HeartSaleKey"};
  static constexpr IntSetting HammerPrice{"HammerPriceKey", 8};
  static constexpr InvertedFlag HammerPriceTypeDiamond{"HammerPriceTypeDiamondKey"};
  static constexpr OnFlag HammerSale{"HammerSaleKey"};
  static constexpr IntSetting ShufflePrice{"ShufflePriceKey", 5};
  static constexpr InvertedFlag ShufflePriceTypeDiamond{"ShufflePriceTypeDiamondKey"};
  static constexpr OnFlag ShuffleSale{"ShuffleSaleKey"};
  static constexpr IntSetting ContinuePrice{"ContinuePriceKey", 10};
  static constexpr InvertedFlag ContinuePriceTypeDiamond{"ContinuePriceTypeDiamondKey"};
  static constexpr OnFlag ContinueSale{"ContinueSaleKey"};
  static constexpr IntSetting RecoveryStaminaPrice{"RecoveryStaminaPriceKey", 8};
  static constexpr InvertedFlag RecoveryStaminaPriceTypeDiamond{"RecoveryStaminaPriceTypeDiamondKey"};
  static constexpr OnFlag RecoveryStaminaSale{"RecoveryStaminaSaleKey"};
  static constexpr IntSetting CollectionGachaTime{"CollectionGachaTimeKey", 0};
  static constexpr OnFlag ShopTapjoy{"ShopTapjoyKey"};
  static constexpr InvertedFlag ShopTapjoyTop{"ShopTapjoyTopKey"};
  static constexpr TextSetting ShopTapjoyJP{"ShopTapjoyJPKey", "FREE"};
  static constexpr TextSetting ShopTapjoyEN{"ShopTapjoyENKey", "FREE"};
  static constexpr OnFlag FirstSaleFlag{"FirstSaleFlagkey"};
  static constexpr IntSetting FirstSaleTimer{"FirstSaleTimerKey", 86400};
  static constexpr IntSetting FirstSaleStage{"FirstSaleStageKey", 18};
  static constexpr IntSetting VideoCoinStage{"VideoCoinStageKey", 0};
  static constexpr IntSetting VideoCoinDisp{"VideoCoinDispKey", 0};
  static constexpr IntSetting VideoCoinParcent{"VideoCoinParcentKey", 0};
  static constexpr OnFlag VideoCoin{"VideoCoinKey"};
  static constexpr IntSetting AdFurikunParcent{"AdFurikunParcentKey", 0};
  static constexpr IntSetting IronSouceVideoParcent{"IronSouceVideoParcentKey", 0};
  static constexpr IntSetting IronSouceInterstitialParcent{"IronSouceInterstitialParcentKey", 0};
  static constexpr IntSetting CageHamsterButtonStage{"CageHamsterButtonStageKey", 0};
  static constexpr IntSetting CageHamsterButtonDispInterval{"CageHamsterButtonDispIntervalKey", 0};
  static constexpr TextSetting CageHamsterButtonURL{"CageHamsterButtonURLKey", ""};
  static constexpr IntSetting CageHamsterButtonDispVer{"CageHamsterButtonDispVerKey", 9999999};
  static constexpr OnFlag CageHamsterButton{"CageHamsterButtonKey"};

  // Per-kind video settings: the key text followed by the kind's name ("VidoraTypeKeyStamina").
  static VidoraType GetVidoraType(HeartType heartType);
  static void SetVidoraType(HeartType heartType, VidoraType vidoraType);
  static int32_t GetVidoraDailyDispNum(HeartType heartType);
  static void SetVidoraDailyDispNum(HeartType heartType, int32_t value);
  static int32_t GetVidoraHeartMaxNum(HeartType heartType);
  static void SetVidoraHeartMaxNum(HeartType heartType, int32_t value);
  static bool GetVidoraStart(HeartType heartType);
  static void SetVidoraStart(HeartType heartType, bool value);

  // ---- statics of one run (initial values; ResetStatics brings them back)
  static std::vector<TapjoyAndCAReward> TapjoyAndCARewardList;  // one per TapjoyPlace, in value order
  static inline int32_t ItemPackPriceJp = 240;
  static inline std::string ItemPackPriceEn = "1.99";
  static inline int32_t ItemPackNum = 1;
  static inline std::string ItemPackDesJp = "[s]￥540[/s][-]→[8BFF6EFF]￥240";
  static inline std::string ItemPackDesEn = "[s]＄4.49[/s][-]→[8BFF6EFF]＄1.99";
  static inline bool ItemPackFlag = false;
  static inline bool ItemPackTopFlag = true;
  static inline bool EventButtonActive = false;
  static inline bool WeeklyEventButtonActive = false;
  static inline bool BattleEventButtonActive = false;
  static inline bool DifficultStageButtonActive = false;
  static inline bool VisitButtonActive = false;
  static inline bool RaceButtonActive = false;
  static inline bool DifficultStageFree = false;
  static inline bool ResultSocialFlag = false;
  static inline std::string ResultSocialURL;
  static inline std::string ResultSocialURLiOS;
  static inline bool SaleFlag = false;
  static inline bool CoinSaleFlag = false;
  static inline std::array<bool, 3> HeartTypeItemGetFlag{};
  static inline bool FacebookFlag = false;
  static inline bool StrokeCoinFlag = true;
  static inline bool GachaButtonFlag = true;
  static inline bool InviteButtonFlag = false;
  static inline bool RecoveryStaminaFlag = true;
  static inline std::vector<MagniTime> magniTimeList;
  static inline std::vector<LoginBonusItem> LoginBonusItemList;
  static inline bool firstLoad = true;
  // The store's packs, filled by the store window from the server catalogue.
  static inline std::vector<DiamondInfo> diamondInfoList;
  // The store's extra products "d_sale" and "monthly_login_bonus".
  static inline std::vector<DiamondInfo> otherShopInfoList;
  static constexpr const char* OtherProductIds[] = {"d_sale", "monthly_login_bonus"};

  // ---- the store window (DiamondShopConnect.cpp, DiamondShopWindow.cpp)
  // One entry of the server's store catalogue (the JSON keys).
  struct MstProductDto {
    int32_t id = 0;
    std::string productId;
    int32_t productType = 0;
    int32_t weekday = 0;
    std::string dayStart, dayEnd, start, end;
    int32_t needVer = 0;
    std::string name;
    std::string spriteName;
    int32_t volume = 0;
    int32_t priceJp = 0;
    std::string price;
    std::string descriptionJp;
    std::string description;
    int32_t deleteFlg = 0;
  };
  // The reply of "/Purchase/GetMstProduct".
  struct MstProductJson {
    std::vector<MstProductDto> mstProduct;
    std::string nowTime;
  };

  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<DiamondShopItem> diamondShopItemBase;  // the template row
  engine::Ref<DiamondShopItem> vip;                  // the monthly-pass row
  engine::Ref<ui::Label> vipLeftDays;
  engine::Ref<engine::GameObject> boughtLabel;
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> tapJoyObject;
  engine::Ref<engine::GameObject> shopTapJoyObject;
  engine::Vector3 pos{};
  bool createComplete = false;
  bool connect = false;  // a catalogue request is running
  bool openWindow = false;
  std::function<void()> connectSuccessAction;
  // After a fetch only the lists are rebuilt.
  bool SkipCreate = false;

  // Opens the window, fetching the catalogue first (and starting the purchase manager) when needed.
  void OpenOrConnect();
  void Connect() { ConnectSelect(true, nullptr); }
  // Fetches the catalogue (ignored while a fetch runs); a failure only ends the fetch.
  void ConnectSelect(bool openWindow, std::function<void()> connectSuccessAction);
  void CreateList(Quillmarsh::Json::JsonOperation& jo);
  // False (one warning, the lists as they were) for a reply that does not read or lists nothing.
  bool AddList(Quillmarsh::Json::JsonOperation& jo);
  // The lists from a mapped catalogue: entries for a newer app skipped, the extra products apart.
  static void AddList(const MstProductJson& json);
  // Builds the rows once per window.
  void Create();
  void SetVipUIAfterGet();
  static int32_t GetPriceNum(const std::string& productId);
  static bool CheckSale(shops::ItemType itemType);
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // Every static back to its initial value (registered as a world reset).
  static void ResetStatics();

  // ---- the settings request (DiamondShopProductInfo.cpp)
  static void LoadProductInfo();
  static void SuccessLoadProductInfo(Quillmarsh::Json::JsonOperation& jo);
  static void FailureLoadProductInfo(Quillmarsh::Json::JsonOperation& jo);
  // Resets the feature flags and pushes the stored prices into the item catalogue.
  static void InitFlag();
  // Applies a mapped reply; false (one warning, nothing changed) when it is refused whole.
  static bool ApplyProductInfo(const ProductInfo& info);

  // ---- offers, lists and rules over the settings (DiamondShopSettings.cpp)
  static bool AdUserCheck();
  static bool GetNoDispSpecialFlag(HeartType heartType);
  static bool GetVidoraActive(HeartType heartType);
  static void SetVidoraActive(HeartType heartType, bool value);
  static bool GetVidoraActiveAll();
  static int32_t GetVidoraDaily(HeartType heartType);
  static void SetVidoraDaily(HeartType heartType, int32_t value);
  static void InitVidoraDailyAll();
  static int32_t GetHeartNum(HeartType heartType);
  static void SetHeartNum(HeartType heartType, int32_t heartNum);
  static bool GetHeartTypeItemGetFlag(HeartType heartType);
  static void SetHeartTypeItemGetFlag(HeartType heartType, bool value);
  static int32_t GetVidoraItemNum(HeartType heartType);
  static void GetMixTime(int32_t index, int32_t& time, int32_t& magni);
  static void SetMixTime();
  static void SetLoginBonusList();
  static ExpAndCoin FeelingExpAndCoin();
  // True when the text is not empty and is a whole 32-bit decimal number (surrounding blanks and a
  // leading sign allowed); value is 0 otherwise.
  static bool TryPerceInt(const std::string& text, int32_t& value);
  static bool CheckDispCageHamsterButton();
  static void InitTapjoyAndCAReward();
  // The first store pack with that product id, or none.
  static std::optional<DiamondInfo> GetDiamondInfo(const std::string& productId);
};

HAMSTER_RECORD(DiamondShop::ProductInfo::ProductData, id, productId, name, spriteName, volume, priceJp, price,
               descriptionJp, description, deleteFlg, categoryId)
HAMSTER_RECORD(DiamondShop::ProductInfo, productList, othersList, coinList)
HAMSTER_RECORD(DiamondShop::MstProductDto, id, productId, productType, weekday, dayStart, dayEnd, start, end, needVer,
               name, spriteName, volume, priceJp, price, descriptionJp, description, deleteFlg)
HAMSTER_RECORD(DiamondShop::MstProductJson, mstProduct, nowTime)
HAMSTER_ENUM(DiamondShop::HeartType, Life, Stamina, Disease, Max)
HAMSTER_ENUM(DiamondShop::VidoraType, None, Daily, Start, AnyTime, Max)
HAMSTER_ENUM(DiamondShop::TapjoyPlace, DiamondShop, NoLife, StageSelect, FurnitureShop, NormalShop, CoinShop,
             DiamondShopBar)
