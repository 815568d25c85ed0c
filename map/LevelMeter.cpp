/*
 * Animates a fill bar from the player's present share of a level to the share after new stars are
 * added. Init reads the save data and sets ratio and ratioPlus equal, which leaves Update idle;
 * AddHaveStar moves ratioPlus ahead and Update closes the gap frame by frame. The scene's call
 * runs when the target is reached, or at once when LevelMaxCheck finds the top level.
 */
#include "map/LevelMeter.h"

#include <string>

#include "cage/VisitManager.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"

void LevelMeter::Start() {
  if (VisitManager::VisitMode) gameObject()->SetActive(false);  // another player's cage is shown
  if (!notStart) Init();
}

void LevelMeter::SetFill(float value) {
  if (levelMeter) levelMeter->SetFillAmount(value);
}

void LevelMeter::Init() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  if (levelNumLabel) levelNumLabel->SetText(std::to_string(save->data.level));
  ratio = 0;
  maxStart = save->levelMax;
  if (save->levelMax) {
    SetFill(1);
    if (levelMaxLabel) {
      levelMaxLabel->gameObject()->SetActive(true);
      levelMaxLabel->SetText("MAX");
    }
  } else {
    if (save->currentLevel && save->nextLevel) {
      // With thresholds 20 and 30 and 24 stars in all, haveStar is 4, needStar is 10 and the fill
      // is 0.4.
      haveStar = haveStarPlus = WorldManager::getStageStarsNumAll() - save->currentLevel->star;
      needStar = save->nextLevel->star - save->currentLevel->star;
      if (needStar > 0) ratio = static_cast<float>(haveStar) / static_cast<float>(needStar);
    }
    SetFill(ratio);
    if (levelMaxLabel) levelMaxLabel->SetText("");
  }
  ratioPlus = ratio;
}

void LevelMeter::AddHaveStar(int32_t add) {
  // maxStart is the state at Init: a player already at the top skips the animation, while one who
  // gets there with these stars still sees the bar fill up first.
  if (maxStart) {
    LevelMaxCheck();
    return;
  }
  if (needStar < 0) return;  // never set up: no level rows
  haveStarPlus += add;
  // Two levels with the same threshold leave no span to measure against: the meter counts as
  // full rather than dividing by zero (which would leave the fill at NaN and the result waiting).
  ratioPlus = needStar > 0 ? static_cast<float>(haveStarPlus) / static_cast<float>(needStar) : 1.0f;
  // Going from 8 to 12 stars of 10 moves the ratio from 0.8 to 1.2, about 0.009 a frame.
  ratioSpeed = (ratioPlus - ratio) / static_cast<float>(RatioFrame);
}

bool LevelMeter::LevelMaxCheck() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->levelMax) return false;
  Init();
  callMethod.Call();
  return true;
}

void LevelMeter::Update() {
  if (ratio == ratioPlus) return;
  ratio += ratioSpeed;
  if (ratio >= 1) {
    ratio -= 1;
    // Both values drop by 1 so the distance still to go is unchanged: a target of 1.2 becomes 0.2.
    ratioPlus -= 1;
    if (SaveData* save = SaveData::instance.get(); save && levelNumLabel) {
      levelNumLabel->SetText(std::to_string(save->data.level));
    }
    if (heartParticle) {
      heartParticle->gameObject()->SetActive(true);
      heartParticle->Play();
    }
    // Init has just set a full bar and the call has run; going on would run it again and draw the
    // fill as 0.
    if (LevelMaxCheck()) return;
  }
  if (ratio >= ratioPlus) {
    ratio = ratioPlus;
    callMethod.Call();
  }
  SetFill(ratio);
}

const engine::MessageTable& LevelMeter::Messages() const {
  static const engine::MessageTable table({{"Init", &LevelMeter::Init},
                                           {"AddHaveStar", &LevelMeter::AddHaveStar},
                                           {"LevelMaxCheck", &LevelMeter::LevelMaxCheck}},
                                          Component::Messages());
  return table;
}
