#pragma once
// The collection roulette: a paid roulette whose segments are prize groups of its own copy of the
// prize table (32 built-in rows of board 1, replaced by the server's whole list), drawn by the
// groups' shares on a board of equal wedges; at the stop one prize of the landing group is drawn by
// the prizes' weights. Pieces and hamsters the player owns are left off when the board is built,
// and a group that loses every prize falls back to its fallback row. A rewarded video gives a free
// spin and a posted tweet opens board 2 (once a day).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "minigames/RouletteBoard.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopEnums.h"
#include "services/share/NormalTweetButton.h"

namespace Quillmarsh::Json {
class JsonOperation;
}

class CollectionRoulette : public RouletteBoard {
 public:
  struct RouletteList {
    int32_t id = 0;
    int32_t gacca_id = 0;
    int32_t piece_id = 0;
    int32_t piece_weight = 0;
    std::string name;
    int32_t weight = 0;
    int32_t e_cat = 0;
    int32_t e_id = 0;
    int32_t e_vol = 0;
  };
  struct LoadRouletteList {
    std::optional<std::vector<RouletteList>> gacca_list = std::vector<RouletteList>{};
  };
  struct Category {
    int32_t id = 1;
    int32_t r_id = 1;
    int32_t p_id = -1;
    std::vector<int32_t> p_weight;
    std::vector<shops::Category> category;
    std::vector<int32_t> itemId;
    std::vector<int32_t> itemNum;
    float percentage = 0;
  };

  static constexpr int32_t DefaultRoulettePrice = 300;
  static constexpr const char* TweetDayKey = "CollectionRouletteTweetDayKey";
  // The store links in the tweet text (settings of the game).
  static inline std::string AndroidStoreURL = "https://play.google.com/store/apps/details?id=com.quillmarsh.tuftmoor";
  static inline std::string IOSStoreURL;

  static std::vector<RouletteList> BuiltInRouletteList();
  static inline std::vector<RouletteList> roulette_list = BuiltInRouletteList();
  static inline int32_t RoulettePrice = DefaultRoulettePrice;
  // The category that pays a spin: 1 coins, anything else diamonds.
  static inline int32_t PayItem = 1;
  static inline bool DispPercentageEqualFlag = true;
  static inline bool board3DFlag = true;

  static void ResetStatics();

  // ---- the component
  int32_t pieceListNo = 0;
  engine::Ref<NormalTweetButton> tweetButton;
  engine::Ref<ui::Label> priceLabel;
  engine::Ref<ui::Label> coinNum;
  engine::Ref<ui::Sprite> payItemSprite;
  engine::Ref<BuyDiamondButton> collectionRouletteButton;
  std::optional<LoadRouletteList> loadRouletteList;
  bool LoadGachaPriceFlag = false;
  std::vector<Category> categoryList;
  // A uniform integer 0 <= r < maxExclusive (0 when maxExclusive <= 0), scripted in tests.
  std::function<int32_t(int32_t maxExclusive)> randomRange;

  CollectionRoulette();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void LoadCollectionRoulette();
  void LoadCollectionRouletteSuccess(Quillmarsh::Json::JsonOperation& jo);
  void LoadCollectionRouletteFailure(Quillmarsh::Json::JsonOperation& jo);
  void UpdateGachaPrice();
  void OpenCollectionRouletteWindow();
  void TouchStart();
  void VidoraResult();
  void TwitterSuccsess();
  // The landed prize's chance in per mille: its group's share of all shares times its weight's
  // share of the group (when the group's weights add up above 0).
  int32_t Chance() const;

 protected:
  size_t SegmentCount() const override { return categoryList.size(); }
  float SegmentPercentage(size_t k) const override { return categoryList[k].percentage; }
  bool EqualMode() const override { return DispPercentageEqualFlag; }
  bool& Board3DFlag() override { return board3DFlag; }
  void BuildSegments(int32_t rouletteNum) override;
  void DecorateTarget(RouletteTarget& target, size_t k) override;
  void OnStop() override;
  void EnterItem() override;
  void GetItem(bool sceneLoadFlag) override;

 private:
  const Category* Landing() const;
  bool videoSpin_ = false;
};

HAMSTER_RECORD(CollectionRoulette::RouletteList, id, gacca_id, piece_id, piece_weight, name, weight, e_cat, e_id, e_vol)
HAMSTER_RECORD(CollectionRoulette::LoadRouletteList, gacca_list)
