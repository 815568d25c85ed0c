#pragma once
// The hamster race of the scene "Race": the player's hamster against three rivals of the chosen
// difficulty on a straight course of 2,900 units. The controller counts the day's race, reads the
// player's race stats from the worn dress items and the rivals from the master table, runs the
// countdown, the race clock and the finishing places, sells the two race items and shows the
// result with the points of the place and the best time kept on the phone.
//
// The race entry window sets `difficult` before the scene loads; both statics keep their values
// through scene loads, and every scene start sets `CurrentMode` again.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class MessageWindow;
class MyHumsterCamera;
class RaceTutorial;
class RootHumSter;

class RaceModeManager : public engine::Component {
 public:
  enum class Mode : int32_t { Ready = 0, Go = 1, Run = 2, Result = 3, Stop = 4, Tutorial = 5 };
  static inline Mode CurrentMode = Mode::Ready;
  static inline int32_t difficult = 1;  // 1 Easy, 2 Normal, 3 Hard
  static inline engine::Ref<RaceModeManager> instance;
  static void ResetStatics() {
    difficult = 1;
    CurrentMode = Mode::Ready;
  }

  // Course tables: hurdle and food pile x of each course, and the course lengths.
  static constexpr std::array<float, 3> hurdlePositionList = {360, 1000, 1600};
  static constexpr std::array<float, 3> foodPositionList = {1500, 1800, 800};
  static constexpr std::array<float, 3> distanceList = {1900, 2900, 3900};
  static constexpr int32_t distanceNum = 1;
  static constexpr const char* NewRecordKry = "Race_New_Racord_Key";
  static constexpr const char* RaceTutorialKey = "Race_Tutorial_Key";

  engine::Ref<RootHumSter> playerHamster, cpu1Hamster, cpu2Hamster, cpu3Hamster;
  engine::Ref<MyHumsterCamera> camera, camera2;
  float timer = 0;      // the ready countdown
  float scoreTime = 0;  // the race clock
  float goalTimer = 0;  // since the player finished
  int32_t rankingCount = 1;
  int32_t corseNum = 0;
  std::vector<std::string> pointList;  // points of places 1 to 4
  int32_t itemType = 0;                // 1 stamina item, 2 speed item
  bool raceReady = false;              // the rivals and stats were read: the race can run

  engine::Ref<ui::Sprite> readyLabel;
  engine::Ref<MessageWindow> goWindow, resultWindow, itemWindow;
  engine::Ref<DiamondShop> diamondShopWindow;  // the real-money store
  engine::Ref<MessageWindow> raceDaily, raceRedy;
  engine::Ref<ui::Label> itemTitle, itemLabel;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Sprite> retryBackGround, retryLogo;
  engine::Ref<ui::Label> timeLabel, getPointLabel, statusLabel, rival1Label, rival2Label, rival3Label;
  engine::Ref<engine::GameObject> newRecordLogo;
  engine::Ref<ui::Sprite> rankSprite;
  engine::Ref<engine::GameObject> playerPositionobj, cpu1Positionobj, cpu2Positionobj, cpu3Positionobj,
      hurdlePositionobj, foodPositionobj;
  engine::Ref<RaceTutorial> raceTutorial;

  // The course length, and this race's hurdle and food pile x.
  static float Distance() { return distanceList[distanceNum]; }
  float HurdleX() const { return hurdlePositionList[static_cast<size_t>(corseNum)]; }
  float FoodX() const { return foodPositionList[static_cast<size_t>(corseNum)]; }
  // The mini-map x of a course position: −216 at the start, 212 at the goal.
  static float MapX(float courseX);
  // The points text of a difficulty split at "&"; the default text when it is not four numbers.
  static std::vector<std::string> PointList(int32_t difficulty);
  // A clock reading truncated to three decimals, trailing zeros dropped ("12.34", "7").
  static std::string TimeText(float seconds);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GoWindowClose();
  void StopGame();
  void StopFinish();
  void StaminaItemOpenWindow();
  void SpeedUpItemOpenWindow();
  void ItemUse();
  void SendAction();
  void SetEventData();
  void PlayRace(std::string difficulty);
  void TutorialEnd();
  // The points of the player's place (0 before the player has a place).
  int32_t PlayerPoints() const;
  const engine::MessageTable& Messages() const override;

 private:
  bool ReadRivals();
  void ReadPlayerStats();
  void PlaceCourse();
  void CheckGoal(RootHumSter& runner);
  void DecideResult();
  bool RecordCheck();
  void UpdateMap();
};
