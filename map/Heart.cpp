/*
 * Shows the saved lives as a row of hearts and runs two tween sequences on them. Start clones the
 * row from template sprites and Update matches it to the save data every frame. PlayAnimation
 * sends a copy of the last heart to a goal, PlayParticle takes over when it arrives, and the
 * stored target gets its message after the spin. A purchase sets a static flag that Update
 * consumes; InitBuyHeart then starts the falling hearts, and each landing calls PlaySound, which
 * lowers HeartAnimeNum.
 */
#include "map/Heart.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondButton.h"
#include "tween/Tween.h"

namespace {
ENGINE_STATIC_RESET(&Heart::ResetStatics);

// A copy of a row sprite under the same parent with its scale, rotation and local position.
ui::Sprite* CopySprite(const ui::Sprite& source, const std::string& name) {
  engine::GameObject* copy = engine::GameObject::Instantiate(*source.gameObject(), source.gameObject()->parent(), name);
  copy->transform().CopyLocal(source.transform());
  // The source may be switched off, as the first heart of a row without lives is, so the copy is
  // switched on explicitly.
  copy->SetActive(true);
  return copy->GetComponent<ui::Sprite>();
}

int32_t Lives() {
  const SaveData::Data* data = SaveData::LiveData();
  return data ? data->chancePoint : 0;
}
}  // namespace

void Heart::SetBuyHeartAnimeFlag(bool value) {
  if (!value) {
    buyHeartAnimeFlag = false;
    return;
  }
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  // A request made in any other scene is dropped rather than kept, so it can't start the animation
  // later on entering the map.
  if (scene == "Cage" || scene == "StageSelect000") buyHeartAnimeFlag = true;
}

void Heart::Start() {
  heartList.clear();
  const int32_t lives = Lives();
  for (int32_t i = 0; i < kHearts && heartBase; ++i) {
    ui::Sprite* heart = CopySprite(*heartBase, "heart_" + std::to_string(i + 1));
    heartList.emplace_back(heart);
    if (heartFrame) heartFrameTemp = CopySprite(*heartFrame, "heart_frame_" + std::to_string(i + 1));
    if (i >= lives) heart->gameObject()->SetActive(false);
  }
  if (heartBase) heartBase->gameObject()->SetActive(false);
  if (heartFrame) heartFrame->gameObject()->SetActive(false);
  // The counter is static and outlives the scene; hearts still falling when the last scene closed
  // will never land to count it down.
  HeartAnimeNum = 0;
  for (const auto& sprite : buyHeartList) {
    if (sprite) sprite->gameObject()->SetActive(false);
  }
}

void Heart::Update() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr) stageFree = data->stageFreeTimer > 0;
  const int32_t lives = Lives();
  for (size_t i = 0; i < heartList.size(); ++i) {
    ui::Sprite* heart = heartList[i].get();
    if (heart == nullptr) continue;
    const bool shown = static_cast<int32_t>(i) < lives;
    heart->gameObject()->SetActive(shown);
    // The marker takes the x of each shown heart in turn and so ends at the last one: with 3
    // lives, at heartList[2]. Its y and z are kept, and with no lives it doesn't move.
    if (shown && heartFree) {
      engine::Vector3 p = heartFree->transform().localPosition();
      p.x = heart->transform().localPosition().x;
      heartFree->transform().SetLocalPosition(p);
    }
  }
  if (free || stageFree) {
    // Has to follow the loop, which switches this heart off when there are no lives; free play
    // shows it regardless.
    if (!heartList.empty() && heartList[0]) heartList[0]->gameObject()->SetActive(true);
    if (heartFree) heartFree->SetActive(true);
  } else if (heartFree) {
    heartFree->SetActive(false);
  }
  UpdateBuyHeart();
}

void Heart::PlayAnimation(engine::GameObject* target, const std::string& func, engine::GameObject* fall,
                          bool freePlay) {
  targetObject = target;
  targetFunc = func;
  fallTarget = fall;
  if (animeFilter) animeFilter->SetActive(true);
  if (heartList.empty()) return;
  // Picks the last lit heart: 3 lives give index 2, while 0 lives give 0 and 7 lives give 4 in a
  // row of five.
  const int32_t k = std::clamp(Lives() - 1, 0, static_cast<int32_t>(heartList.size()) - 1);
  ui::Sprite* heart = heartList[static_cast<size_t>(k)].get();
  if (heart == nullptr) return;
  moveHeart = CopySprite(*heart, "heart_" + std::to_string(k + 1) + "_copy");
  if (freePlay || stageFree) {
    moveHeart->SetSpriteName("life_0");
  } else {
    // Hidden by alpha because Update sets the active state again every frame from the saved lives,
    // which this method doesn't change.
    heart->SetAlpha(0);  // the life leaves the row
  }
  engine::GameObject* copy = moveHeart->gameObject();
  StartParticle(copy);
  moveHeart->SetDepth(30);
  // Without a fall target the goal is the copy's own place, so it only grows there.
  const engine::Vector3 goal = fall ? fall->transform().position() : copy->transform().position();
  tween::Tween::MoveTo(copy, tween::Options::Make("x", goal.x, "y", goal.y, "time", 1.25f, "easetype",
                                                  tween::EaseType::easeInOutCubic, "oncomplete", "PlayParticle",
                                                  "oncompletetarget", static_cast<engine::Object*>(gameObject())));
  tween::Tween::ScaleTo(copy, tween::Options::Make("scale", copy->transform().localScale() * 3.0f, "time", 1.25f,
                                                   "easetype", tween::EaseType::easeInCubic));
}

void Heart::StartParticle(engine::GameObject* target) {
  if (!heartLoopParticle || target == nullptr) return;
  engine::Transform& t = heartLoopParticle->transform();
  const engine::Vector3 at = target->transform().position();
  t.SetPosition({at.x, at.y, -500});
  heartLoopParticle->gameObject()->SetParent(target, true);
  heartLoopParticle->Play();
}

void Heart::PlayParticle() {
  if (!moveHeart) return;
  engine::GameObject* copy = moveHeart->gameObject();
  if (heartParticle) {
    // The particles go under the copy's parent, not the copy, which is about to spin and shrink to
    // nothing. Sharing that parent is what lets them use the copy's local position.
    heartParticle->gameObject()->SetParent(copy->parent(), false);
    const engine::Vector3 p = copy->transform().localPosition();
    heartParticle->transform().SetLocalPosition({p.x, p.y, -500});
    heartParticle->Play();
  }
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::HeatSound);
  // Taken as local copies so the callback depends neither on this Heart nor on a later
  // PlayAnimation changing the fields.
  engine::Ref<engine::GameObject> target = targetObject;
  const std::string func = targetFunc;
  tween::Options spin = tween::Options::Make("z", 720.0f, "time", 0.3f, "islocal", true);
  spin.Set("oncomplete", tween::Callback([target, func] {
             if (target && !func.empty()) target->SendMessage(func);
           }));
  // The spin makes two turns in 0.3 seconds, so the target is called long before the 1.5 second
  // shrink ends.
  tween::Tween::RotateTo(copy, spin);
  tween::Tween::ScaleTo(copy, tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "time", 1.5f));
}

void Heart::InitBuyHeart() {
  const BuyDiamondButton::Item* row = BuyDiamondButton::Row(BuyDiamondButton::ItemType::LifeUp);
  const int32_t n = row ? row->addNum : 0;
  HeartAnimeNum = n;
  if (!heartBase) return;
  const engine::Vector3 base = heartBase->transform().localPosition();
  const float height = static_cast<float>(heartBase->height());
  for (int32_t i = 0; i < n && static_cast<size_t>(i) < buyHeartList.size(); ++i) {
    ui::Sprite* sprite = buyHeartList[static_cast<size_t>(i)].get();
    if (sprite == nullptr) continue;
    engine::GameObject* go = sprite->gameObject();
    go->SetActive(true);
    // Each heart starts one heart height further out than the one before: with a base y of 0 and a
    // height of 40, at -40, -80 and -120. With the delays below they land after 0.5, 0.7 and 0.9
    // seconds.
    go->transform().SetLocalPosition({base.x, base.y - static_cast<float>(i + 1) * height, base.z});
    tween::Tween::MoveTo(go, tween::Options::Make("y", 0.0f, "islocal", true, "time", 0.5f, "delay",
                                                  static_cast<float>(i) * 0.2f, "easetype", tween::EaseType::easeInCirc,
                                                  "oncomplete", "PlaySound", "oncompletetarget",
                                                  static_cast<engine::Object*>(gameObject())));
  }
}

void Heart::UpdateBuyHeart() {
  if (!buyHeartAnimeFlag) return;
  // Cleared before the animation starts, so one request plays once.
  buyHeartAnimeFlag = false;
  InitBuyHeart();
}

void Heart::PlaySound() {
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::HeatSound);
  if (buyHeartParticle) {
    // Landings can be 0.2 seconds apart, so a burst still playing is stopped and started afresh.
    buyHeartParticle->Stop();
    buyHeartParticle->Play();
  }
  HeartAnimeNum = std::max(HeartAnimeNum - 1, 0);
}

const engine::MessageTable& Heart::Messages() const {
  // The tweens above reach PlayParticle and PlaySound by these strings; a rename must change both
  // places.
  static const engine::MessageTable table({{"Free", &Heart::Free},
                                           {"PlayParticle", &Heart::PlayParticle},
                                           {"PlaySound", &Heart::PlaySound},
                                           {"InitBuyHeart", &Heart::InitBuyHeart}},
                                          Component::Messages());
  return table;
}
