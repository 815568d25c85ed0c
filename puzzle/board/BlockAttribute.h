#pragma once
// The behaviour record of one block kind (Block::Attribute): what a kind may do (be swapped,
// match, fall, be released, take side damage, fire a special release, turn into another kind) and
// how it looks. The board holds one record per kind, indexed by the kind number.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Material.h"
#include "puzzle/board/BossGauge.h"
#include "shell/CallMethod.h"

class Block;

struct BlockAttribute {
  // Main sprite per colour; a cell shows entry 0 when its colour is past the end. A kind with
  // fewer than 4 names takes no dealt colour.
  std::vector<std::string> spriteNames;
  engine::Vector3 spriteScale = engine::Vector3::one();
  engine::Vector3 onSpriteScale = engine::Vector3::one();
  // Release particle material; none means the colour's entry of the board's particle materials.
  engine::MaterialRef explosionMaterial;
  bool clearBlockFlag = false;
  bool emptyFlag = false;
  bool sideReleaseFlag = false;
  bool sideSpecialReleaseFlag = false;
  bool swapPossible = true;
  bool swapSuccess = true;
  bool releasePossible = true;
  bool lineXReleaseFlag = false;
  bool lineYReleaseFlag = false;
  bool sameColorReleaseFlag = false;
  bool nineReleaseFlag = false;
  bool plusReleaseFlag = false;
  bool sameCheckFlag = true;
  // Run lengths that make this kind on a horizontal / vertical run; 100 and more mean never.
  int32_t specialCreateSameX = 100;
  int32_t specialCreateSameY = 100;
  bool specialCreateCross = false;
  int32_t autoCreateProbability = 0;
  std::vector<int32_t> releaseChangeType;
  bool fallFlag = true;
  std::string onSpriteName;
  bool throughFlag = false;
  bool autoRelease = false;
  bool autoMoveFlag = false;
  bool autoLongSwapFlag = false;
  bool autoColorChangeFlag = false;
  bool backgroundUse = true;
  bool explosionParticlePlay = true;
  float slowScale = 1.0f;
  float slowTime = 0.0f;
  bool swapReleaseFlag = false;
  bool swapPossibleAllFlag = false;
  int32_t lifePoint = 1;
  bool enemyFlag = false;
  bool bossFlag = false;
  bool eatFlag = false;
  bool inedibleFlag = false;
  bool inBlackHoleFlag = false;
  bool inRebornLockFlag = false;
  bool randomReleaseFlag = false;
  bool restTouchTimeBombFlag = false;
  bool restTouchEnemyFlag = false;
  int32_t timeBombCount = -1;
  int32_t onlyColor = -1;
  std::vector<int32_t> swapPossibleTypeList;
  std::vector<int32_t> swapReleaseTypeCrossReleaseList;
  std::vector<int32_t> swapReleaseTypeNineCrossReleaseList;
  std::vector<int32_t> swapReleaseTypeNineBombList;
  std::vector<int32_t> swapReleaseTypeSameColorList;
  std::vector<int32_t> swapReleaseTypeSameColorLineReleaseList;
  std::vector<int32_t> swapReleaseTypeDoubleSameColorReleaseList;
  std::vector<int32_t> swapReleaseTypeAllReleaseList;
  std::vector<int32_t> specialBlockToHinderList;
  std::vector<engine::MaterialRef> particleMaterialList;
  std::vector<engine::MaterialRef> bonusParticleMaterialList;
  std::vector<engine::MaterialRef> bigParticleMaterialList;
  std::vector<CallMethod> releaseTweenStartMethodList;
  std::vector<CallMethod> releaseFinishMethodList;
  std::function<void(Block&)> releaseTweenStartMethodListBlock;
  std::function<void(Block&)> releaseTweenFinishMethodListBlock;
  // The life gauge of a boss kind, made when its first cell takes its life.
  engine::Ref<BossGauge> bossGauge;
};
