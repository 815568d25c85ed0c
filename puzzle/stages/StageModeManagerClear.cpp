// When a stage ends, and what plays between the last move and the result: the clear check, the
// flowers flying to their box, the hamster celebration, the hamster eating the specials left on
// the board (one move each), the remaining moves turned into points, the time-up banner, and the
// game-over check that hands over to the continue offer.

#include <algorithm>
#include <string>

#include "cage/CageManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

// Carries a stage from its last move to the result or to the continue offer. CheckClear ends a won
// stage and raises resultFlag; from then on UpdateClear steps the celebration, and
// PlusScoreAnimation turns the remaining moves into points. A lost stage leaves through
// CheckGameOverCommon, which raises the same resultFlag, so a stage cannot be won and lost at
// once. Many steps follow one another through tweens that name the next method as a string in
// "oncomplete", so renaming such a method also means changing those strings.
void PlayParticle(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  if (o == nullptr) return;
  o->SetActive(true);
  if (auto* particle = o->GetComponent<engine::ParticleSystem>()) particle->Play();
}

// A gauge whose maxTime is 0 counts as untimed, the same as having no gauge.
bool Timed(const TimeGauge* gauge) { return gauge != nullptr && gauge->maxTime > 0; }

}  // namespace

// An untimed stage passes at once. A timed stage passes only when its clock has run out, so
// meeting the goals early does not end it.
bool StageModeManager::CheckClearTouchAndScore() const {
  const TimeGauge* gauge = timeGauge.get();
  return !Timed(gauge) || gauge->restTime <= 0;
}

bool StageModeManager::CheckGameOverTouchAndTime() const {
  const TimeGauge* gauge = timeGauge.get();
  if (Timed(gauge) && gauge->restTime <= 0) return true;
  // A restTouchTotal of 0 means there is no move limit, so having no moves left is a loss only
  // when the total is positive.
  return restTouchTotal > 0 && restTouch() <= 0;
}

// Returns true only on the call that ends the stage. Once resultFlag is up, later calls return
// false, so the closing sequence cannot start twice.
bool StageModeManager::CheckClear() {
  BlockManager* board = blockManager.get();
  if (board == nullptr || !missionList.empty()) return false;
  // With flowers to collect or a loop plate on the board, empty mission lists are not enough: the
  // board must also report itself free.
  if (board->flowerNeed >= 1 && !board->CheckFree(false)) return false;
  if (board->loopPlateExist && !board->CheckFree(false)) return false;
  if (!colorMissionList.empty() || !CheckClearTouchAndScore()) return false;
  const ResultWindow* panel = resultWindow.get();
  if ((panel != nullptr && panel->gameObject()->activeInHierarchy()) || resultFlag) return false;

  if (ui::Sprite* logo = resultLogo.get()) logo->SetSpriteName("efect_6");
  // Stopped before the animation is chosen, because FlowerAnimation and CatAnimation lift this
  // stop again. Set afterwards, it would hold the board they need running.
  board->stopFlag = true;
  if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
  // Noted here because the celebration and the bonus count restTouch down to 0, after which the
  // number of moves saved could no longer be read.
  restTouchClear = restTouch();
  if (board->flowerNeed >= 1) FlowerAnimation();
  else CatOrNormalAnime();
  resultFlag = true;
  board->ResultAction(true);
  return true;
}

// Only prepares the flights: it lets the board run again, shows the box by its FlowerBoxNonName
// sprite and collects the flowers. CheckFlowerBlock launches them.
void StageModeManager::FlowerAnimation() {
  clearFlowerAnimeFlag = true;
  clearFlowerAnimeActive = true;
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  board->stopFlag = false;
  board->swapEndFlag = true;
  if (ui::Sprite* box = flowerBox.get()) box->SetSpriteName(FlowerBoxNonName);
  flowerList = board->GetFlowerBlock();
}

// Launches one flower per call, the first in the list whose block still exists. The flower stays
// in the list until FlowerMoveEnd removes it, so a call made before the landing would take the
// same flower again. An empty list means all have landed, and the celebration goes on.
void StageModeManager::CheckFlowerBlock() {
  while (!flowerList.empty() && !flowerList.front()) flowerList.erase(flowerList.begin());
  if (flowerList.empty()) {
    CatOrNormalAnime();
    return;
  }
  Block* flower = flowerList.front().get();
  if (ui::Sprite* sprite = flower->sprite.get()) sprite->SetDepth(30);
  if (engine::ParticleSystem* bonus = flower->bonusParticle.get()) bonus->gameObject()->SetActive(false);
  if (engine::GameObject* background = flower->background.get()) background->SetActive(false);
  engine::GameObject* mover = flower->moveObject.get();
  ui::Sprite* box = flowerBox.get();
  if (mover != nullptr && box != nullptr) {
    // The tween moves in local space ("islocal"), so the box's world position is converted into
    // the flower's own space first.
    const engine::Vector3 target = flower->transform().InverseTransformPoint(box->transform().position());
    tween::Tween::MoveTo(mover, tween::Options::Make("x", target.x, "y", target.y, "time", FlowerMoveTime, "islocal",
                                                     true, "easetype", tween::EaseType::easeInBack, "oncomplete",
                                                     "FlowerMoveEnd", "oncompletetarget", gameObject()));
    tween::Tween::ScaleTo(mover, tween::Options::Make("scale", mover->transform().localScale() * FlowerScale, "time",
                                                      FlowerMoveTime, "easetype", tween::EaseType::easeOutBounce));
  } else {
    // Nothing to fly: the flower counts as landed.
    FlowerMoveEnd();
    // Called by hand as well, since without a mover FlowerMoveEnd starts no shrinking tween that
    // would lead here.
    FlowerScaleEnd();
    return;
  }
  // The first flight brings the box in from the left. A box placed at x 50 is moved to -150 and
  // slides back to 50, in half the flower's flight time, so it is in place before the flower
  // lands.
  if (!box->gameObject()->activeSelf()) {
    engine::Vector3 p = box->transform().localPosition();
    p.x -= 200;
    box->transform().SetLocalPosition(p);
    box->gameObject()->SetActive(true);
    tween::Tween::MoveTo(box->gameObject(), tween::Options::Make("x", p.x + 200, "time", FlowerMoveTime / 2, "islocal",
                                                                 true, "easetype", tween::EaseType::easeOutBack));
  }
}

// Runs when a flower reaches the box: the flower shrinks and spins away while its entry leaves the
// list. The empty check protects front() and erase().
void StageModeManager::FlowerMoveEnd() {
  if (flowerList.empty()) return;
  if (Block* flower = flowerList.front().get()) {
    if (engine::GameObject* mover = flower->moveObject.get()) {
      // Of the two tweens only this one carries a callback, so FlowerScaleEnd runs once for the
      // flower and not twice.
      tween::Tween::ScaleTo(mover, tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "time", FlowerScaleTime,
                                                        "easetype", tween::EaseType::easeInBack, "oncomplete",
                                                        "FlowerScaleEnd", "oncompletetarget", gameObject()));
      tween::Tween::RotateTo(mover, tween::Options::Make("z", 360.0f, "time", FlowerScaleTime, "islocal", true,
                                                         "easetype", tween::EaseType::linear));
    }
  }
  flowerList.erase(flowerList.begin());
}

void StageModeManager::FlowerScaleEnd() {
  // Raised by FlowerAnimation at the start and here again after a flower has vanished into the
  // box.
  clearFlowerAnimeFlag = true;
  PlayParticle(flowerBoxParticle);
  if (ui::Sprite* box = flowerBox.get()) box->SetSpriteName(ColorFlower ? ColorFlowerBoxFullName : FlowerBoxFullName);
}

// An ordinary stage gets the hamster celebration and its special blocks. An event stage skips both
// and goes straight to the points.
void StageModeManager::CatOrNormalAnime() {
  if (!CheckEvent()) {
    CatAnimation();
  } else {
    // The first five moves are counted one by one and the rest in a single step. With 8 moves left
    // that gives five additions of PlusPoint and then one of 3 * PlusPoint.
    plusNum = 5;
    PlusScoreAnimation();
  }
}

// Starts the celebration and raises clearAnimeFlag, which UpdateClear acts on only after the logo
// part is over.
void StageModeManager::CatAnimation() {
  if (BlockManager* board = blockManager.get()) {
    board->stopFlag = false;
    board->swapEndFlag = true;
  }
  clearAnimeFlag = true;
  // Hidden while the cage hamsters cheer; CatClearLogoTweenEnd shows it again, in time for the
  // eating.
  if (CatManager* cat = catIcon.get()) cat->gameObject()->SetActive(false);
  SetCatClearLogo();
}

void StageModeManager::SetCatClearLogo() {
  // SetClearLogo tests the same flag, so only one of the two logo animations can run, and only
  // once.
  if (clearLogoFlag) return;
  clearLogoFlag = true;
  clearLogoAnimeFlag = true;
  toolkit::SetShown(clearCatObject, true);
  engine::GameObject* logo = catClearLogo.get();
  // The hamsters of the first cage cheer in random order; icons without a hamster are hidden.
  const std::vector<Tbl_User_Item> cats = CageManager::GetCageCatsShuffle(0);
  for (size_t i = 0; i < clearCatIconList.size(); ++i) {
    CatManager* icon = clearCatIconList[i].get();
    if (icon == nullptr) continue;
    if (i >= cats.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->gameObject()->SetActive(true);
    icon->ChangeCatCage(cats[i]);
    icon->SetDefaultScale();
    catExist = true;
    // Each icon starts a tenth of a second after the one before it: index 0 at once, index 3 after
    // 0.3 seconds.
    const float delay = 0.1f * static_cast<float>(i);
    if (ui::Sprite* picture = icon->catSprite.get()) {
      // The full size has to be read before the scale is set to zero, or the tween would grow the
      // picture to nothing.
      const engine::Vector3 full = picture->transform().localScale();
      picture->transform().SetLocalScale({0, 0, 0});
      tween::Tween::ScaleTo(picture->gameObject(), tween::Options::Make("scale", full, "time", 1.0f, "delay", delay,
                                                                        "easetype", tween::EaseType::easeOutBounce));
    }
    // MoveFrom ends at the icon's present place, so the icons fly out from their parent's origin
    // to where the scene put them.
    tween::Tween::MoveFrom(icon->gameObject(),
                           tween::Options::Make("position", engine::Vector3{0, 0, 0}, "time", 1.0f, "delay", delay,
                                                "islocal", true, "easetype", tween::EaseType::easeOutBack));
  }
  // Without a logo no tween would report back, the timer would not be started and UpdateClear
  // would stay in the logo phase, so the callback is run directly.
  if (logo == nullptr) {
    CatClearLogoTweenEnd();
    return;
  }
  logo->SetActive(true);
  const engine::Vector3 full = logo->transform().localScale();
  logo->transform().SetLocalScale({0, 0, 0});
  tween::Tween::ScaleTo(logo, tween::Options::Make("scale", full, "time", 0.8f, "delay", catExist ? 0.4f : 0.0f,
                                                   "easetype", tween::EaseType::easeOutBounce, "oncomplete",
                                                   "CatClearLogoTweenEnd", "oncompletetarget", gameObject()));
}

// Starts the countdown that UpdateClear runs down. Without a cheering hamster the logo stands for
// only a quarter of the time.
void StageModeManager::CatClearLogoTweenEnd() {
  clearLogoAnimeTimer = catExist ? ClearLogoAnimeTime : ClearLogoAnimeTime / 4;
  if (CatManager* cat = catIcon.get()) cat->gameObject()->SetActive(true);
}

void StageModeManager::SetClearLogo() {
  if (clearLogoFlag) return;
  clearLogoFlag = true;
  engine::GameObject* logo = catClearLogo.get();
  if (logo == nullptr) return;
  // The logo grows from half to 1.25 times its scene size, since 0.5 * 2.5 = 1.25.
  // ClearLogoTweenEnd then hides it.
  const engine::Vector3 half = logo->transform().localScale() * 0.5f;
  logo->transform().SetLocalScale(half);
  logo->SetActive(true);
  tween::Tween::ScaleTo(logo, tween::Options::Make("scale", half * 2.5f, "time", 0.8f, "easetype",
                                                   tween::EaseType::easeOutBounce, "oncomplete", "ClearLogoTweenEnd",
                                                   "oncompletetarget", gameObject()));
}

void StageModeManager::ClearLogoTweenEnd() { toolkit::SetShown(catClearLogo, false); }

// Meant to be called each frame, as it counts with deltaTime. The logo phase comes first and keeps
// CheckSpecialBlock from running until its timer has ended.
void StageModeManager::UpdateClear() {
  if (!resultFlag) return;
  BlockManager* board = blockManager.get();
  if (clearLogoAnimeFlag) {
    engine::GameObject* cats = catObject.get();
    if (cats != nullptr && !cats->activeSelf()) {
      // The object is switched on only once the board is at rest. If catObject is missing, this
      // wait is skipped and the timer counts at once.
      if (board != nullptr && board->CheckFree(true)) cats->SetActive(true);
    } else if (clearLogoAnimeTimer > 0) {
      // The timer becomes positive only in CatClearLogoTweenEnd, so the branch condition also
      // waits for the logo tween to finish.
      clearLogoAnimeTimer -= engine::Time::deltaTime();
      if (clearLogoAnimeTimer <= 0) {
        clearLogoAnimeFlag = false;
        toolkit::SetShown(clearCatObject, false);
      }
    }
  } else if (clearAnimeFlag) {
    CheckSpecialBlock();
  }
}

// Walking or running to the block counts as busy just as eating does, so the blocks are not
// released before the hamster gets there. Without a hamster there is nothing to wait for.
bool StageModeManager::CheckCatEatEnd() {
  const CatManager* cat = catIcon.get();
  if (cat == nullptr) return true;
  using M = CatManager::MotionType;
  return cat->motionType != M::Eat && cat->motionType != M::TouchWalk && cat->motionType != M::TouchRun;
}

// Works in rounds spread over many calls. With catEat down it picks targets and sends the hamster;
// with catEat up it waits for the hamster, releases the blocks and pays for the round. The phase
// ends when the moves or explosionNum run out, or when no special block can be found or made.
void StageModeManager::CheckSpecialBlock() {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  if (restTouch() <= 0 || explosionNum <= 0) {
    // Even when the rounds are over, the last chain must settle before the points are counted.
    if (board->CheckFree(true)) {
      PlusScoreAnimation();
      clearAnimeFlag = false;
    }
    return;
  }
  if (!board->CheckFree(true)) return;
  blockList = board->GetNotExplosionSpecialBlock();
  if (blockList.empty()) {
    bool placed = false;
    // SetSpecialBlock stands on the left of || on purpose: with placed first, the call would be
    // skipped after the first success and only one block would be made.
    for (int32_t i = 0; i < SpecialCreateNum; ++i) placed = board->SetSpecialBlock() || placed;
    if (!placed) {
      PlusScoreAnimation();
      clearAnimeFlag = false;
    }
    return;
  }
  CatManager* cat = catIcon.get();
  if (!catEat) {
    // Picks are taken out of a copy, so blockList stays whole and the two targets cannot be the
    // same block.
    std::vector<engine::Ref<Block>> pool = blockList;
    for (int32_t i = 0; i < 2 && !pool.empty(); ++i) {
      const int32_t at = engine::Random::Range(0, static_cast<int32_t>(pool.size()));
      Block* picked = pool[static_cast<size_t>(at)].get();
      pool.erase(pool.begin() + at);
      targetBlock.emplace_back(picked);
      if (cat != nullptr && picked != nullptr) {
        const engine::Vector3 p = picked->transform().localPosition();
        // Block positions are local to the scaled board. A block at x 100 on a board scaled to 0.8
        // is reached by the hamster at x 80.
        const engine::Vector3 s = board->blockScale ? board->blockScale->transform().localScale()
                                                    : engine::Vector3{1, 1, 1};
        cat->SetTouchVelocity({p.x * s.x, p.y * s.y, 0}, false);
      }
    }
    catEat = true;
    return;
  }
  if (!CheckCatEatEnd()) return;
  for (const auto& target : targetBlock) {
    if (Block* cell = target.get()) cell->ReleaseTweenStart();
  }
  // One move pays for the whole round, even when two blocks are released.
  SetRestTouch(restTouch() - 1);
  --explosionNum;
  // Must follow the decrement, because the new value of explosionNum selects the motion.
  SetExplosionAnime();
  catEat = false;
}

// Chooses what the hamster does on its next arrival: when a round lowers explosionNum from 4 to 3
// it will eat, at 2 Stroke follows, at 1 Sleep. Other values leave the motions as they are.
void StageModeManager::SetExplosionAnime() {
  CatManager* cat = catIcon.get();
  if (cat == nullptr) return;
  using M = CatManager::MotionType;
  M next;
  switch (explosionNum) {
    case 3: next = M::Eat; break;
    case 2: next = M::Stroke; break;
    case 1: next = M::Sleep; break;
    default: return;
  }
  auto& motions = cat->CatMotion();
  // Both ways of getting there receive the same follow-up, so it does not matter whether the
  // hamster walks or runs.
  for (M walk : {M::TouchRun, M::TouchWalk}) {
    const size_t at = static_cast<size_t>(walk);
    if (at < motions.size()) motions[at].nextMotionType = next;
  }
  const size_t at = static_cast<size_t>(next);
  if (at < motions.size()) motions[at].motionTime = 0.75f;
}

// Turns moves into points, one pass at a time; the label's tween calls this method again until no
// moves are left. That last pass hides the label and leads on to the result or the continue offer.
void StageModeManager::PlusScoreAnimation() {
  Score* s = score.get();
  if (restTouch() <= 0) {
    toolkit::SetShown(scoreParticle, false);
    if (ui::Label* label = plusScoreLabel.get()) label->gameObject()->SetActive(false);
    if (CheckEvent()) {
      // An event stage gets one continue offer. After a continue, or in a battle or guild event,
      // the banner leads straight to OpenClear.
      if (!eventContinueFlag && !BattleFlag && !GuildFlag) ContinueAnimation();
      else SetTimeUp("OpenClear");
    } else {
      OpenClear();
    }
    return;
  }
  int32_t added = 0;
  if (plusNum > 0) {
    --plusNum;
    added = PlusPoint;
    SetRestTouch(restTouch() - 1);
  } else {
    // The points have to be worked out before the moves are set to 0.
    added = PlusPoint * restTouch();
    SetRestTouch(0);
  }
  if (s != nullptr) s->currentValue += added;
  ui::Label* label = plusScoreLabel.get();
  PlayParticle(scoreParticle);
  board::Play(MainManager::SoundType::RestTouchBonus, false);
  // Without a label no tween calls back, so the method calls itself. This ends because each pass
  // uses up at least one move.
  if (label == nullptr) {
    PlusScoreAnimation();
    return;
  }
  label->SetText("+" + std::to_string(added));
  label->transform().SetLocalScale(defaultScale * 2.0f);
  label->gameObject()->SetActive(true);
  tween::Tween::ScaleTo(label->gameObject(),
                        tween::Options::Make("scale", defaultScale, "time", 0.5f, "easetype",
                                             tween::EaseType::easeOutBounce, "oncomplete", "PlusScoreAnimation",
                                             "oncompletetarget", gameObject()));
}

// Shows the time-up banner and then calls the method with the given name on this object. Without a
// banner the call comes at once by SendMessage, so callers must have their flags set beforehand.
void StageModeManager::SetTimeUp(std::string methodName) {
  ui::Sprite* banner = turnEndSprite.get();
  toolkit::SetShown(continueFillter, true);
  if (banner == nullptr) {
    gameObject()->SendMessage(methodName);
    return;
  }
  banner->transform().SetLocalScale(turnEndSpriteDefaultScale * 2.0f);
  banner->gameObject()->SetActive(true);
  if (Timed(timeGauge.get())) banner->SetSpriteName("efect_12");
  tween::Tween::ScaleTo(banner->gameObject(),
                        tween::Options::Make("scale", turnEndSpriteDefaultScale, "time", 1.5f, "easetype",
                                             tween::EaseType::easeOutBounce, "oncomplete", methodName,
                                             "oncompletetarget", gameObject()));
}

// Undoes SetTimeUp; both the continue and the game-over panel need the banner and the dark filter
// gone.
void StageModeManager::HideTimeUp() {
  if (ui::Sprite* banner = turnEndSprite.get()) banner->gameObject()->SetActive(false);
  toolkit::SetShown(continueFillter, false);
}

void StageModeManager::CheckGameOverCommon() {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  for (const auto& row : board->blocks) {
    for (const auto& cell : row) {
      if (cell && cell->attribute().autoRelease) return;  // such a block still acts on the board
    }
  }
  // The last move's chain is still running (the judge list is sent after every judge, also the one
  // that starts the chain): its releases may still meet the goals, so the stage is over only once
  // the board has come to rest.
  if (!board->CheckFree(false) || board->comboCount > 0) return;
  const ResultWindow* panel = resultWindow.get();
  // Neither limit reached, or the end already under way: play goes on, or the running sequence
  // keeps control.
  if (!CheckGameOverTouchAndTime() || (panel != nullptr && panel->gameObject()->activeInHierarchy()) || resultFlag) {
    return;
  }
  board->stopFlag = true;
  board->UpdateHint();
  resultFlag = true;
  board->ResultAction(true);
  board->swapEndFlag = true;
  if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
  // A stalemate gets no continue offer; it goes through Stalemate to the game over.
  if (!board->stalemateFlag) ContinueAnimation();
}

void StageModeManager::Stalemate() {
  // GameOverAnimation returns at once while this flag is down, so it has to be raised first.
  gameOverStartFalg = true;
  GameOverAnimation();
}

void StageModeManager::ClearForcing() {
  forcing = true;
  // A timed stage can be cleared only with its clock at zero, so the clock is cut to one second
  // instead of waiting out the full time. The emptied mission lists then let CheckClear pass.
  if (TimeGauge* gauge = timeGauge.get()) gauge->restTime = 1.0f;
  missionList.clear();
  colorMissionList.clear();
  toolkit::SetShown(debug, false);
}

void StageModeManager::GameOverForcing() {
  forcing = true;
  gameOverStartFalg = true;
  GameOverAnimation();
  toolkit::SetShown(debug, false);
  // Sets outright what OpenGameOverWindow otherwise grants by a rare random draw.
  if (!StageData::NotUpdateFlag) gameOverItemGet = true;
}
