#pragma once
// The bonus roulette: each new day the login bonus hands it the day's board rows and two spins.
// The first spin can be taken at once unless a wait runs; a spin that leaves a spin over starts a
// wait of five hours, which the app-wide manager counts down and a rewarded video cancels. The
// segment under the pointer when the board stops is the prize, granted and logged. A posted tweet
// opens board 2 and a second video result board 3, while a spin remains.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "minigames/RouletteBoard.h"
#include "shops/ShopEnums.h"

class RouletteManager : public RouletteBoard {
 public:
  // One row of a board as the login-bonus reply carries it.
  struct RouletteList {
    int32_t id = 0;
    int32_t r_id = 0;  // board: 1 the daily spin, 2 after a tweet, 3 after a rewarded video
    std::string name;
    int32_t weight = 0;  // share in percent
    int32_t e_cat = 0;   // prize category (BuyDiamondWindow::Category)
    int32_t e_id = 0;
    int32_t e_vol = 0;
  };

  // One built segment.
  struct Category {
    int32_t id = 1;
    int32_t r_id = 1;
    shops::Category category = shops::Category::Diamond;
    int32_t itemId = 1;
    int32_t itemNum = 1;
    float percentage = 0;
  };

  static constexpr float WaitSeconds = 18000;
  static constexpr const char* RouletteBonusCountKey = "RouletteBonusCountKey";
  static constexpr const char* RouletteTimerKey = "RouletteTimerKey";

  // The day's board rows, replaced as a whole by the login bonus.
  static inline std::vector<RouletteList> roulette_list;
  // Every segment drawn with the same width.
  static inline bool DispPercentageEqualFlag = true;
  // Seconds until the next bonus roulette; 0 or less: a spin may be taken.
  static inline float RouletteTimer = 0;
  // The tilted view is shown.
  static inline bool board3DFlag = true;

  // Bonus-roulette spins waiting: the stored integer "RouletteBonusCountKey" (default 0). It may
  // go below 0; every test treats 0 and below as no spin.
  static int32_t RouletteBonusCount();
  static void SetRouletteBonusCount(int32_t value);

  static void ResetStatics();
  // A run that starts on a day whose board has already been granted takes it back from the login
  // bonus's stored copy; a stored value that does not read leaves the board empty.
  static void RestoreStoredBoard();

  // ---- the component
  engine::Ref<engine::GameObject> rouletteButtonObject;
  engine::Ref<ui::Sprite> rouletteButtonSprite;
  engine::Ref<engine::GameObject> movieIcon;
  engine::Ref<MessageWindow> rewardsuccessWindow;
  // The prize window's tweet and video buttons that open boards 2 and 3: shown while a spin is left.
  std::vector<engine::Ref<engine::GameObject>> extraBoardButtonList;
  std::vector<Category> categoryList;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void TouchStart();
  void VidoraResult();
  void TwitterSuccsess();
  void ReVideoSuccsess();
  // The roulette button's wait: hours (mod 60, unpadded), minutes and seconds ("5:00:00").
  static std::string WaitText(float seconds);

 protected:
  size_t SegmentCount() const override { return categoryList.size(); }
  float SegmentPercentage(size_t k) const override { return categoryList[k].percentage; }
  bool EqualMode() const override { return DispPercentageEqualFlag; }
  bool& Board3DFlag() override { return board3DFlag; }
  void BuildSegments(int32_t rouletteNum) override;
  void DecorateTarget(RouletteTarget& target, size_t k) override;
  void OnSpinStart() override;
  void EnterItem() override;
  void GetItem(bool sceneLoadFlag) override;

 private:
  void OpenExtraBoard(int32_t rouletteNum);
};

HAMSTER_RECORD(RouletteManager::RouletteList, id, r_id, name, weight, e_cat, e_id, e_vol)
