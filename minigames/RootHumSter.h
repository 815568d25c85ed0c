#pragma once
// One runner of the race: its stamina, the hurdle (jump, bubble, miss and stumble), its food pile,
// the figures that show what it is doing, its finishing pose and the dress it wears. The mover
// `RunSpeed` sits on the running figure `run`, so the runner moves only while that figure shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cage/DressUp.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"

#include "ui/Slider.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class MessageWindow;
class RunSpeed;
class TapPoint;

class RootHumSter : public engine::Component {
 public:
  struct DressUpList {
    std::string name;
    std::vector<engine::Ref<DressUp>> dressupList;
  };
  struct Dress {
    std::string name;
    DressUp::Type type = DressUp::Type::head;
    int32_t itemNo = 0;
  };

  bool cpuFlag = false;
  int32_t cpuLevel = 5;  // hurdle chance ×10 %, extra bite chance ×2 %
  std::optional<Mst_Race_Rival> rivalData;
  int32_t gluttonous = 0;
  int32_t guts = 0;
  float staminaMAX = 100;
  float staminaCurrent = 100;
  float staminaRecover = 1;
  int32_t eatNum = 1000;
  bool jumpFlag = false;
  bool missFlag = false;
  bool goleFlag = false;
  float animationTime = 0;
  float missTime = 0;
  int32_t ranking = 0;

  engine::Ref<engine::GameObject> run, hurdle, eat, giveUp, sweat, playerMark, jump, stroke, none;
  engine::Ref<MessageWindow> hukidashi;
  engine::Ref<engine::GameObject> hukidashi2, hukidashi2_2;
  engine::Ref<engine::GameObject> hurdleobj, foodobj;
  engine::Ref<ui::Sprite> food;
  engine::Ref<ui::Label> animationLabel;
  engine::Ref<ui::Sprite> staminaGauge;
  engine::Ref<MessageWindow> rankWindow;
  engine::Ref<ui::Sprite> rankSprite;
  engine::Ref<TapPoint> tapPoint;
  engine::Ref<RunSpeed> runspeed;

  bool dressSet = true;
  std::vector<DressUpList> dressUpListList;
  std::vector<Dress> dressList;
  std::vector<engine::Ref<ui::Slider>> volumeList;
  bool debug = true;

  // The runner's place on the course.
  float X() const;
  void MoveBy(float dx);
  bool Eating() const;
  bool Exhausted() const;
  // The player presses the button in the bubble's stretch: the jump is set and "Good!" shows.
  void GoodJump();
  // A runner's "Good!" or "Miss" rising over it.
  void ShowLabel(const std::string& text);

  void Start() override;
  void Update() override;

  // Dress controls of the debug panel: step or slide the dress number of a type.
  void Up(std::string index);
  void Down(std::string index);
  void ChangeVolumehead();
  void ChangeVolumeclothes();
  void ChangeVolumeface();
  void ChangeVolume(int32_t type);
  const engine::MessageTable& Messages() const override;

 private:
  void BuildDressLists();
  void ApplyDress();
  void ShowDress(int32_t type, int32_t itemNo);
  void StepDress(const std::string& index, int32_t step);
  void TurnButtonRed();
  void FinishedPose();
  void StaminaStep(float dt);
  void HurdleStep(float hurdleX);
};
