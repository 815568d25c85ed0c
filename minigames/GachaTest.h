#pragma once
// The shared prize table and the capsule gacha screen. The table is one flat list of rows grouped
// by gacca_id (1 the collection gacha, 2 the dress-up price and one-part groups, 3 the dress-up
// gacha, 101 to 103 the wheel game's modes); it starts as the built-in rows and is replaced once
// per run by the server's table from "/user/loadGaccaList". The screen sells one draw at a time
// through catalogue rows 19 (collection) and 20 (dress-up): a completed purchase draws a group by
// the groups' weights, then a member by the members' weights, grants and logs it and plays the
// capsule animation.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "cage/HamsterAnimation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "engine/media/Animator.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace Quillmarsh::Json {
class JsonOperation;
}

class GachaTest : public engine::Component {
 public:
  // One row of the prize table.
  struct RouletteList {
    int32_t id = 0;
    int32_t gacca_id = 0;
    int32_t piece_id = 0;      // 0 price row; > 0 member of that group; < 0 fallback for -piece_id
    int32_t piece_weight = 0;  // weight within the group
    std::string name;
    int32_t weight = 0;  // price row: the price; group row: the whole group's weight
    int32_t e_cat = 0;   // BuyDiamondWindow::Category; on a price row 21 means diamonds
    int32_t e_id = 0;
    int32_t e_vol = 0;
    int32_t rare = 0;  // 1 to 4: the capsule colour
  };
  // The reply of "/user/loadGaccaList".
  struct LoadRouletteList {
    std::optional<std::vector<RouletteList>> gacca_list = std::vector<RouletteList>{};
  };
  // One drawable group of the current gacha; the five lists are parallel, one entry per member.
  struct Category {
    int32_t id = 1;
    int32_t r_id = 1;
    int32_t p_id = -1;
    std::vector<int32_t> p_weight;
    std::vector<shops::Category> category;
    std::vector<int32_t> itemId;
    std::vector<int32_t> itemNum;
    float percentage = 0;
    std::vector<int32_t> rare;
  };

  static constexpr int32_t GachaIDCollection = 1;
  static constexpr int32_t GachaIDDressUp = 3;
  static constexpr float GachaNextTime = 0.55f;
  static constexpr const char* BallSpriteName = "gacha_4";
  static constexpr int32_t TutorialLimitNo = 10;
  static constexpr int32_t DefaultRoulettePrice = 300;
  static constexpr int32_t DefaultDressRoulettePrice = 15;
  static constexpr const char* RoulettePriceKey = "RoulettePriceKey";
  static constexpr const char* CollectionPayItemKey = "CollectionPayItemKey";
  static constexpr const char* DressRoulettePriceKey = "DressRoulettePrice";
  static constexpr const char* DressPayItemKey = "DressPayItemKey";

  // ---- statics (they outlive the scene)
  static std::vector<RouletteList> BuiltInRouletteList();  // the table as shipped (152 rows)
  static inline std::vector<RouletteList> roulette_list = BuiltInRouletteList();
  static inline bool GachaWindowOpenFlag = false;
  static inline bool FreeCollection = false;
  static inline bool TicketUseCollection = false;
  static inline bool TicketUseDress = false;

  // Asks the server for its table; the app-wide manager calls it once per run as the last step
  // of its start-up.
  static void LoadCollectionRoulette();
  static void LoadCollectionRouletteSuccess(Quillmarsh::Json::JsonOperation& operation);
  static void LoadCollectionRouletteFailure(Quillmarsh::Json::JsonOperation& operation);

  // The four stored prices and currencies; the currencies are stored inverted (0 diamonds).
  static int32_t RoulettePrice();
  static void SetRoulettePrice(int32_t value);
  static bool CollectionPayItem();
  static void SetCollectionPayItem(bool diamonds);
  static int32_t DressRoulettePrice();
  static void SetDressRoulettePrice(int32_t value);
  static bool DressPayItem();
  static void SetDressPayItem(bool diamonds);

  // The capsule sprite of a rarity: 2 "gacha_4_3", 3 "gacha_4_2", 4 "gacha_4_1", else "gacha_4".
  static std::string SetBallSprite(int32_t rare);
  // "HH:MM:SS" of a countdown, hours unbounded.
  static std::string CountdownText(float seconds);

  static void ResetStatics();

  // ---- the screen
  // Scene-set references.
  engine::Ref<Header> header;
  engine::Ref<engine::GameObject> dressUpButton;
  engine::Ref<engine::GameObject> cageSceneButton;
  engine::Ref<engine::Animator> gachaAnimator;
  engine::Ref<ui::Sprite> itemSprite;  // the prize icon
  engine::Ref<ui::Label> itemNumLabel;
  engine::Ref<engine::GameObject> collectionItemObject;
  engine::Ref<ui::Sprite> collectionItemSprite;
  engine::Ref<engine::GameObject> dressUpItemObject;
  engine::Ref<HamsterAnimation> hamsterAnimation;
  engine::Ref<MessageWindow> gachaWindow;
  engine::Ref<ui::Label> collectionDescriptionLabel;
  engine::Ref<ui::Label> dressDescriptionLabel;
  engine::Ref<engine::GameObject> newSprite;
  engine::Ref<ui::Label> collectionPriceLabel;
  engine::Ref<ui::Label> dressPriceLabel;
  engine::Ref<ui::Sprite> collectionPayItemSprite;
  engine::Ref<ui::Sprite> dressPayItemSprite;
  engine::Ref<engine::GameObject> collectionFreeSprite;
  engine::Ref<engine::GameObject> dressFreeSprite;
  engine::Ref<engine::GameObject> collectionTicketSprite;
  engine::Ref<engine::GameObject> dressTicketSprite;
  engine::Ref<ui::Label> collectionTicketLabel;
  engine::Ref<ui::Label> dressTicketLabel;
  engine::Ref<ui::Label> collectionTimerLabel;
  engine::Ref<engine::GameObject> collectionFreeObject;
  engine::Ref<ui::Label> coinLabel;
  engine::Ref<ui::Sprite> ballSprite;
  std::vector<engine::Ref<ui::Sprite>> ballSpriteList;
  engine::Ref<CageManager> cageManager;

  // Instance state.
  std::vector<Category> categoryList;
  int32_t gachaId = 0;
  int32_t prizeNo = 0;
  int32_t pieceListNo = 0;
  bool gachaWindowOpenFlag = false;

  // The random source of the draws: an integer 0 <= r < maxExclusive (0 when maxExclusive <= 0).
  std::function<int32_t(int32_t maxExclusive)> randomRange;

  GachaTest();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void OpenCollectionRouletteWindow();
  void UpdateGachaPrice();
  void CollectionGacha() { TouchStart("1"); }
  void DressUpGacha() { TouchStart("3"); }
  void TouchStart(const std::string& gachaNo);
  void CreateTarget(int32_t rouletteNum);
  void GetItem();
  void FinishGachaAnimation();
  void TouchSkipObject();
  void TouchCage();
  void SetCloseFinishOpenDressUpWindow();
  void ClearCloseFinish();

  // The drawn group, when a draw has happened.
  const Category* DrawnGroup() const;
  // The drawn member's chance in per mille: the group's share of all groups times the member's
  // share of its group.
  int32_t Chance(const Category& group) const;

 private:
  void Draw(int32_t gachaNo);
  void ShowNewMark(const Category& group);
  void ShowBalls();
  void ShowPrize(const Category& group);
  void UpdateCountdown();
  void UpdateDressPreview();
  bool AnimatorShown() const;

  bool drawn_ = false;
};

HAMSTER_RECORD(GachaTest::RouletteList, id, gacca_id, piece_id, piece_weight, name, weight, e_cat, e_id, e_vol, rare)
HAMSTER_RECORD(GachaTest::LoadRouletteList, gacca_list)
