#pragma once
// The lives display of the map and cage scenes: a row of five hearts with a free-play marker.
// When play is pressed one heart flies to the play button, spins and then calls the play target
// (which loads the stage); when lives are bought the new hearts drop into the row one after
// another while the header's count rises with each landing.
//
// HeartAnimeNum counts the hearts of a purchase still falling; the header shows
// chancePoint - HeartAnimeNum as the lives count. It goes back to 0 whenever a scene with a lives
// display starts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "ui/Sprite.h"

class Heart : public engine::Component {
 public:
  static constexpr int32_t kHearts = 5;
  static inline int32_t HeartAnimeNum = 0;
  static inline bool buyHeartAnimeFlag = false;
  static bool BuyHeartAnimeFlag() { return buyHeartAnimeFlag; }
  // A life purchase asks for the drop animation; only the map and the cage play it.
  static void SetBuyHeartAnimeFlag(bool value);

  // Scene settings.
  engine::Ref<ui::Sprite> heartBase;
  engine::Ref<ui::Sprite> heartFrame;
  engine::Ref<engine::GameObject> heartFree;
  engine::Ref<engine::GameObject> animeFilter;
  engine::Ref<engine::ParticleSystem> heartParticle;
  engine::Ref<engine::ParticleSystem> heartLoopParticle;
  std::vector<engine::Ref<ui::Sprite>> buyHeartList;
  engine::Ref<engine::ParticleSystem> buyHeartParticle;

  std::vector<engine::Ref<ui::Sprite>> heartList;
  engine::Ref<ui::Sprite> moveHeart;
  engine::Ref<ui::Sprite> heartFrameTemp;
  bool free = false;       // free play for the whole visit
  bool stageFree = false;  // the free-play timer runs
  engine::Ref<engine::GameObject> targetObject;
  std::string targetFunc;
  engine::Ref<engine::GameObject> fallTarget;

  void Free() { free = true; }
  void PlayAnimation(engine::GameObject* target, const std::string& func, engine::GameObject* fall, bool freePlay);
  void PlayParticle();
  void PlaySound();
  void StartParticle(engine::GameObject* target);
  void InitBuyHeart();
  void UpdateBuyHeart();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  static void ResetStatics() {
    HeartAnimeNum = 0;
    buyHeartAnimeFlag = false;
  }
};
