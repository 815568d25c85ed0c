/*
 * Runs one hamster of the race, player or rival, through hurdle, food, stamina, stumble and
 * finishing pose. Part of the state lies in which figure is shown: an active hurdle figure means a
 * jump is under way, an active eat figure a meal. Update settles jump and food first, then
 * tiredness and stumbling, and later steps override figures set by earlier ones, so their order
 * must stay. Stamina works together with RunSpeed through staminaFlag, and the course comes from
 * RaceModeManager. Start needs staminaMAX, cpuLevel and the rival data to be set already.
 */
#include "minigames/RootHumSter.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/text/InvariantNumber.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RunSpeed.h"
#include "minigames/TapPoint.h"
#include "playerdata/SaveData.h"
#include "shell/MessageWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

namespace {

using Mode = RaceModeManager::Mode;

// Finished runners are shown 90 units beyond the course length of 2,900.
constexpr float kFinishX = 2990;
constexpr float kJumpTime = 1.5f;
constexpr float kJumpLength = 300;
constexpr float kStumbleTime = 3;

// Reads the object's own active flag, not that of its parents; an empty reference counts as
// hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// The order fixes the slot numbers 0, 1 and 2 that ApplyDress, ShowDress and the sliders use as
// indexes.
constexpr std::array<DressUp::Type, 3> kDressTypes = {DressUp::Type::head, DressUp::Type::clothes, DressUp::Type::face};

}  // namespace

float RootHumSter::X() const { return transform().localPosition().x; }

void RootHumSter::MoveBy(float dx) {
  engine::Vector3 at = transform().localPosition();
  at.x += dx;
  transform().SetLocalPosition(at);
}

bool RootHumSter::Eating() const { return Shown(eat); }

// Flag 2 is set by StaminaStep at zero stamina and stays until enough has been recovered. A runner
// without a mover never counts as exhausted.
bool RootHumSter::Exhausted() const { return runspeed && runspeed->staminaFlag == 2; }

// Update clears this request at its start, so a lasting state has to raise it again each frame.
void RootHumSter::TurnButtonRed() {
  if (!cpuFlag && tapPoint) tapPoint->changeSpriteFlag = true;
}

// Sets the flag that lets Update start the jump once the runner reaches the hurdle. The bubble is
// closed as well, because HurdleStep takes a bubble that is still open for a miss.
void RootHumSter::GoodJump() {
  jumpFlag = true;
  if (hukidashi) hukidashi->Close();
  ShowLabel("Good!");
}

void RootHumSter::ShowLabel(const std::string& text) {
  ui::Label* label = animationLabel.get();
  if (label == nullptr) return;
  engine::GameObject* object = label->gameObject();
  label->SetText(text);
  // The previous tween left the label at y 70, so each showing puts it back to 37 before it rises
  // again.
  object->transform().SetLocalPosition({132, 37, 0});
  object->SetActive(true);
  // The callback runs half a second later, when the label may be gone, so it holds a reference it
  // can test.
  engine::Ref<engine::GameObject> shown = object;
  tween::Tween::MoveTo(
      object, tween::Options::Make("y", 70.0f, "time", 0.5f, "islocal", true, "oncomplete", tween::Callback([shown] {
                                     if (shown) shown->SetActive(false);
                                   })));
}

// A rival's jump is decided here, once for the whole race: level 5 compares the draw with 50. The
// player's flag is set by GoodJump instead.
void RootHumSter::Start() {
  if (cpuFlag) {
    if (engine::Random::Range(0, 100) < cpuLevel * 10) jumpFlag = true;
    toolkit::SetShown(hukidashi2, false);
  }
  if (dressSet) BuildDressLists();
  staminaCurrent = staminaMAX;
  ApplyDress();
}

// Fills both lists in slot order, so index and dress type agree. Hidden parts are included, and
// clearing first allows a second call without duplicates.
void RootHumSter::BuildDressLists() {
  dressUpListList.clear();
  dressList.clear();
  const std::vector<DressUp*> parts = gameObject()->GetComponentsInChildren<DressUp>(true);
  for (DressUp::Type type : kDressTypes) {
    DressUpList entry{DressUp::TypeName(type), {}};
    for (DressUp* part : parts) {
      part->Set();
      if (part->type == type) entry.dressupList.emplace_back(part);
    }
    dressUpListList.push_back(std::move(entry));
    dressList.push_back({DressUp::TypeName(type), type, 0});
  }
}

void RootHumSter::ApplyDress() {
  SaveData* save = SaveData::instance.get();
  for (int32_t type = 0; type < 3; ++type) {
    int32_t item = -1;
    if (cpuFlag && rivalData) {
      item = type == 0 ? rivalData->head_item : type == 1 ? rivalData->clothes_item : rivalData->face_item;
    } else if (save != nullptr) {
      item = save->GetUseDress(type);
    }
    // The maximum itself is a valid item. A slot with no source keeps -1 and is skipped, leaving
    // its parts as they are.
    if (item < 0 || item > DressUp::TypeItemMax[static_cast<size_t>(type)]) continue;
    ShowDress(type, item);
  }
}

// A negative type turns into a huge index through the cast and fails both range checks.
void RootHumSter::ShowDress(int32_t type, int32_t itemNo) {
  if (static_cast<size_t>(type) < dressList.size()) dressList[static_cast<size_t>(type)].itemNo = itemNo;
  if (static_cast<size_t>(type) >= dressUpListList.size()) return;
  for (const auto& part : dressUpListList[static_cast<size_t>(type)].dressupList)
    if (part) part->ItemNo(itemNo);
}

// Runs on every frame after the finish, so it also undoes any movement since the last one. The
// given-up figure is hidden first and shown again for fourth place.
void RootHumSter::FinishedPose() {
  transform().SetLocalPosition({kFinishX, 0, 0});
  toolkit::SetShown(run, false);
  toolkit::SetShown(giveUp, false);
  if (rankWindow) {
    rankWindow->gameObject()->transform().SetLocalPosition({2690, -17.8f, 0});
    rankWindow->Open();
  }
  if (rankSprite) rankSprite->SetSpriteName("race_ranking_" + std::to_string(ranking));
  if (ranking == 1) toolkit::SetShown(jump, true);
  else if (ranking == 2) toolkit::SetShown(stroke, true);
  else if (ranking == 3) toolkit::SetShown(none, true);
  else if (ranking == 4) {
    toolkit::SetShown(giveUp, true);
    toolkit::SetShown(hukidashi2_2, false);
  }
}

void RootHumSter::Update() {
  const float dt = engine::Time::deltaTime();
  toolkit::SetShown(playerMark, !cpuFlag);
  if (!cpuFlag && tapPoint) tapPoint->changeSpriteFlag = false;
  if (goleFlag) {
    FinishedPose();
    return;
  }
  const RaceModeManager* race = RaceModeManager::instance.get();
  if (race == nullptr) return;
  const float hurdleX = race->HurdleX();
  const float foodX = race->FoodX();

  // The jump starts in the 50 units behind the hurdle.
  if (!Shown(hurdle) && jumpFlag && hurdleX <= X() && X() <= hurdleX + 50) {
    // With the hurdle at 360, a jump can start from x 360 up to and including 410.
    toolkit::SetShown(run, false);
    toolkit::SetShown(hurdle, true);
    toolkit::SetShown(hurdleobj, false);
    if (hukidashi) hukidashi->Close();
    animationTime = 0;
  }
  // The food pile: one bite a frame (a rival may take a second one).
  if (eatNum > 0 && X() >= foodX + 40) {
    toolkit::SetShown(run, false);
    toolkit::SetShown(eat, true);
    // Gluttony 0 to 99 gives 1, and 250 gives 3. The lower bound keeps the pile shrinking even for
    // values of -100 and below.
    const int32_t bite = std::max(1, gluttonous / 100 + 1);
    eatNum -= bite;
    if (cpuFlag && engine::Random::Range(0, 100) < 2 * cpuLevel) eatNum -= bite;
    TurnButtonRed();
  } else if (!Shown(hurdle) && eatNum <= 0) {
    // This repeats on every frame once the food is gone, so the exhausted and stumbling steps must
    // come later to hide the run figure again.
    toolkit::SetShown(run, true);
    toolkit::SetShown(eat, false);
  }
  if (Exhausted()) {
    toolkit::SetShown(run, false);
    toolkit::SetShown(giveUp, true);
    if (!cpuFlag) toolkit::SetShown(hukidashi2_2, true);
    TurnButtonRed();
  }
  if (food) {
    food->gameObject()->SetActive(eatNum > 0);
    // A pile of 601 or more shows the full picture, 450 the middle one and 300 the last.
    food->SetSpriteName(eatNum <= 300 ? "food_1_3" : eatNum <= 600 ? "food_1_2" : "food_1_1");
  }
  if (Shown(hurdle)) {
    animationTime += dt;
    if (animationTime >= kJumpTime) {
      toolkit::SetShown(run, true);
      toolkit::SetShown(hurdle, false);
      // The leap of 300 is longer than the 50-unit start zone, so the jump flag, which stays set,
      // does not start a second jump.
      MoveBy(kJumpLength);
    }
  } else {
    StaminaStep(dt);
  }
  HurdleStep(hurdleX);
  // A missed hurdle: the runner stands given up for three seconds behind it.
  if (missFlag && X() >= hurdleX + 80) {
    toolkit::SetShown(hurdleobj, false);
    toolkit::SetShown(run, false);
    toolkit::SetShown(giveUp, true);
    // The exhausted step may have shown this bubble earlier in the same frame; a stumble hides it.
    toolkit::SetShown(hukidashi2_2, false);
    missTime += dt;
    if (missTime > kStumbleTime) {
      missFlag = false;
      toolkit::SetShown(run, true);
      toolkit::SetShown(giveUp, false);
    }
  }
  // A speed of 5 costs 0.2 stamina a frame. Jumping and stumbling are not excluded, and the value
  // may slip below zero, which StaminaStep treats as empty.
  if (RaceModeManager::CurrentMode == Mode::Run && !Shown(eat) && !Exhausted() && runspeed)
    staminaCurrent -= 0.04f * runspeed->currentspeed.x;
}

// Turns the stamina share into the mover's flag. With a maximum of 200, more than 120 gives flag
// 0, 40 or less gives flag 1 with sweat, and zero gives flag 2. Between 40 and 120 the old flag is
// kept, so a tired runner stays tired until above 120.
void RootHumSter::StaminaStep(float dt) {
  if (staminaMAX <= 0) {
    Debug::LogWarning("Race: a runner without stamina maximum");
    return;
  }
  const float r = staminaCurrent / staminaMAX;
  if (!cpuFlag && staminaGauge) staminaGauge->SetFillAmount(r);
  RunSpeed* mover = runspeed.get();
  if (mover == nullptr) return;
  if (mover->staminaFlag == 2) {
    mover->timer = 2;
    if (r < staminaRecover) {
      const float k = cpuFlag ? 0.35f : 0.07f;
      // The gain is a share of the recovery goal, so from zero the player needs about 14 seconds
      // (1 / 0.07) and a rival about 3. Guts count in whole hundreds: 60 changes nothing, 100
      // doubles the rate.
      staminaCurrent += staminaMAX * staminaRecover * k * dt * std::floor(static_cast<float>(guts + 100) / 100.0f);
      TurnButtonRed();
    } else {
      mover->staminaFlag = 0;
      toolkit::SetShown(run, true);
      toolkit::SetShown(giveUp, false);
    }
  } else if (r > 0.6f) {
    mover->staminaFlag = 0;
    toolkit::SetShown(sweat, false);
  } else if (r > 0.2f) {
    toolkit::SetShown(sweat, false);
  } else if (r > 0) {
    mover->staminaFlag = 1;
    toolkit::SetShown(sweat, true);
  } else {
    mover->staminaFlag = 2;
  }
}

// With the hurdle at 1000, the bubble is opened from x 940 to 1000 while no jump is set. If it is
// still open on a later frame outside that stretch, the hurdle counts as missed. A runner without
// a bubble cannot miss.
void RootHumSter::HurdleStep(float hurdleX) {
  MessageWindow* bubble = hukidashi.get();
  if (bubble == nullptr) return;
  if (!jumpFlag && hurdleX - 60 <= X() && X() <= hurdleX) {
    if (cpuFlag) bubble->gameObject()->SetActive(false);
    bubble->Open();
  } else if (bubble->openFlag()) {
    missFlag = true;
    ShowLabel("Miss");
    bubble->Close();
    TurnButtonRed();
  }
}

// Works in debug mode only and wraps at both ends: with a maximum of 5, up from 5 gives 0 and down
// from 0 gives 5. The slider follows, so number 3 of 6 steps sets it to 0.6.
void RootHumSter::StepDress(const std::string& index, int32_t step) {
  if (!debug) return;
  const auto type = engine::text::InvariantNumber::ParseInt32(index);
  if (!type || *type < 0 || static_cast<size_t>(*type) >= dressList.size()) return;
  const int32_t max = DressUp::TypeItemMax[static_cast<size_t>(*type)];
  int32_t& number = dressList[static_cast<size_t>(*type)].itemNo;
  number += step;
  if (number > max) number = 0;
  if (number < 0) number = max;
  if (static_cast<size_t>(*type) < volumeList.size() && volumeList[static_cast<size_t>(*type)]) {
    ui::Slider& slider = *volumeList[static_cast<size_t>(*type)];
    const int32_t steps = slider.numberOfSteps();
    if (steps > 1) slider.SetValue(static_cast<float>(number) / static_cast<float>(steps - 1));
  }
}

void RootHumSter::Up(std::string index) { StepDress(index, 1); }

void RootHumSter::Down(std::string index) { StepDress(index, -1); }

void RootHumSter::ChangeVolume(int32_t type) {
  if (!debug || type < 0 || static_cast<size_t>(type) >= dressList.size() ||
      static_cast<size_t>(type) >= volumeList.size() || !volumeList[static_cast<size_t>(type)])
    return;
  const ui::Slider& slider = *volumeList[static_cast<size_t>(type)];
  // At least two steps are assumed, so the factor below is never zero. With 6 steps, a slider at
  // 0.5 gives 2.5, rounded down to item 2.
  const int32_t steps = std::max(slider.numberOfSteps(), 2);
  dressList[static_cast<size_t>(type)].itemNo =
      static_cast<int32_t>(std::floor(slider.value() * static_cast<float>(steps - 1)));
}

void RootHumSter::ChangeVolumehead() { ChangeVolume(0); }
void RootHumSter::ChangeVolumeclothes() { ChangeVolume(1); }
void RootHumSter::ChangeVolumeface() { ChangeVolume(2); }

// Senders name these methods as text, so a key must keep its spelling. The table is built on the
// first call and shared by all runners.
const engine::MessageTable& RootHumSter::Messages() const {
  static const engine::MessageTable table({
      {"Up", &RootHumSter::Up},
      {"Down", &RootHumSter::Down},
      {"ChangeVolumehead", &RootHumSter::ChangeVolumehead},
      {"ChangeVolumeclothes", &RootHumSter::ChangeVolumeclothes},
      {"ChangeVolumeface", &RootHumSter::ChangeVolumeface},
      {"ChangeVolume", &RootHumSter::ChangeVolume},
  });
  return table;
}
