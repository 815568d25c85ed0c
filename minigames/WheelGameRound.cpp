// The wheel game's round: start, pins and stack, shots and contacts, the result and its prize.
#include <cmath>

#include "cage/CatManager.h"
#include "cage/WheelManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/WheelGame.h"
#include "minigames/WheelTarget.h"
#include "shell/MessageWindow.h"
#include "engine/SceneManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using Motion = CatManager::MotionType;

// A copy of a pin or ball template under `parent`, bound to its own picture, needle and collider.
WheelTarget* Copy(const WheelTarget& source, engine::GameObject* parent) {
  // The template may be inactive, so the copy is switched on explicitly. The references are then
  // looked up inside the copy, because moving or resizing through the template's own would change
  // the template instead.
  engine::GameObject* object = engine::GameObject::Instantiate(*source.gameObject(), parent);
  object->SetActive(true);
  auto* copy = object->GetComponent<WheelTarget>();
  if (engine::GameObject* ball = object->FindChild("Ball")) copy->ball = ball->GetComponent<ui::Sprite>();
  if (engine::GameObject* needle = object->FindChild("Needle")) copy->needle = needle->GetComponent<ui::Sprite>();
  copy->collider = object->GetComponent<engine::SphereCollider>();
  copy->wheelGame = source.wheelGame;
  return copy;
}

// Destroys the whole game object of each entry, not just its component, and skips references that
// are already empty.
void DestroyAll(std::vector<engine::Ref<WheelTarget>>& list) {
  for (auto& entry : list)
    if (entry) engine::GameObject::Destroy(entry->gameObject());
  list.clear();
}

// Rotates about the z axis through the parent's origin: (0, -95, 0) turned by 90 degrees becomes
// (95, 0, 0).
engine::Vector3 Turned(const engine::Vector3& at, float degrees) {
  return engine::Quaternion::Euler(0, 0, degrees) * at;
}

// Both ends count: 31 and 69 reload the scene after the prize, 30 and 70 do not.
bool CategoryReloads(int32_t category) { return category >= 31 && category <= 69; }

}  // namespace

// The flags are cleared before ReStart and Init so that Init takes its full setup path. ReStart
// comes first because it removes the last round's shot balls and, after a miss, puts the hamster
// back on the wheel; Init then replaces the stack with a full one.
void WheelGame::Play(int32_t gameMode) {
  LoadRound(gameMode);
  initFlag = false;
  createTargetPlayer = false;
  setWheel = false;
  ReStart();
  Init();
  if (gamePanel) gamePanel->SetActive(true);
}

// With `initFlag` set this only restarts; otherwise it resets the wheel, holds the hamster's
// motions and builds pins and stack. Either way slow motion ends and time runs at normal speed.
void WheelGame::Init() {
  if (initFlag) {
    ReStart();
  } else {
    objectName = gameObject()->name();
    wheelTimeIndex = 0;
    wheelTimer = 0;
    if (targetRotation) targetRotation->transform().SetLocalEulerAngles({0, 0, 0});
    if (WheelManager* wheel = wheelManager.get()) {
      wheel->rotationPower = 0;
      wheel->animeCount = 0;
    }
    if (CatManager* hamster = catManager.get()) {
      hamster->SetDirection(engine::Random::Range(0, 2) == 0);
      hamster->ChangeCatCage();
      std::vector<CatManager::Motion>& motions = hamster->CatMotion();
      const auto motion = [&](Motion type) -> CatManager::Motion* {
        const auto index = static_cast<size_t>(type);
        return index < motions.size() ? &motions[index] : nullptr;
      };
      // The wheel motion's frame time is saved once only, so later rounds cannot overwrite the
      // default with a changed value.
      if (CatManager::Motion* wheelMotion = motion(Motion::Wheel); wheelMotion != nullptr && !spriteTimeKept_) {
        spriteDefaultChangeTime = wheelMotion->changeTime;
        spriteTimeKept_ = true;
      }
      // Each of these motions loops, follows itself and gets a huge duration, so the hamster does
      // not drift into another motion in the middle of a round.
      for (Motion type : {Motion::Wheel, Motion::GiveUp, Motion::Sleep, Motion::Walk}) {
        if (CatManager::Motion* m = motion(type)) {
          m->motionTime = 9999999;
          m->nextMotionType = type;
          m->loop = true;
        }
      }
    }
    CreateTarget();
    CreateTargetPlayer(TargetPlayerNum);
    DressResultHamsters();
    initFlag = true;
  }
  slowTimer = 0;
  SetTimeScale(1);
}

// Makes the result window's hamsters look like the caged one. A missing copy is skipped, and
// without a caged hamster nothing changes.
void WheelGame::DressResultHamsters() {
  const CatManager* hamster = catManager.get();
  if (hamster == nullptr) return;
  for (CatManager* copy : {successHamster.get(), failureHamster.get()}) {
    if (copy == nullptr) continue;
    copy->SetDirection(hamster->FacingRight());
    copy->ChangeAtlas(hamster->catNo, hamster->identityNo);
    copy->Scale = hamster->Scale;
    copy->SetDefaultScale();
    std::vector<CatManager::Motion>& motions = copy->CatMotion();
    const Motion type = copy == successHamster.get() ? Motion::Stroke : Motion::GiveUp;
    if (static_cast<size_t>(type) < motions.size()) {
      CatManager::Motion& m = motions[static_cast<size_t>(type)];
      // `loop` also marks the slowdown as done: a change time of 0.1 becomes 0.2 on the first
      // call, and while the flag stays set a later call leaves it at 0.2.
      if (type == Motion::Stroke && !m.loop) m.changeTime *= 2;  // half speed
      m.loop = true;
      m.motionTime = 9999999;
      m.nextMotionType = type;
    }
    copy->ChangeMotion(type);
  }
}

void WheelGame::CreateTarget() {
  WheelTarget* templ = target.get();
  if (templ == nullptr) return;
  // The ratio of radius to width is taken once, before the template is resized below. With 17.5
  // and 35 it is 0.5, so the trigger stays at half of BallScale in every round.
  if (!targetSized_ && templ->ball && templ->collider) {
    targetRadius_ = templ->collider->radius / static_cast<float>(std::max(templ->ball->width(), 1));
    targetSized_ = true;
  }
  if (templ->ball) templ->ball->SetDimensions(BallScale, BallScale);
  if (templ->collider) templ->collider->radius = targetRadius_ * static_cast<float>(BallScale);
  DestroyAll(targetList);
  templ->gameObject()->SetActive(true);
  engine::GameObject* parent = templ->gameObject()->transform().parent() != nullptr
                                   ? &templ->gameObject()->transform().parent()->gameObject()
                                   : nullptr;
  const engine::Vector3 at = templ->transform().localPosition();
  // Spreads the pins evenly; with four they would stand at 90, 180, 270 and 360 degrees, the last
  // on the template's own spot. Each is moved and turned by the same angle, so all keep the same
  // side to the centre.
  for (int32_t i = 1; i <= TargetNum; ++i) {
    WheelTarget* pin = Copy(*templ, parent);
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(TargetNum);
    pin->transform().SetLocalPosition(Turned(at, angle));
    pin->transform().SetLocalEulerAngles({0, 0, angle});
    pin->player = false;
    targetList.emplace_back(pin);
  }
  templ->gameObject()->SetActive(false);
}

// Replaces the stack with `count` balls. The sizing block runs only while `createTargetPlayer` is
// false, and it works from the remembered original sizes, so repeated rounds do not shrink the
// balls further.
void WheelGame::CreateTargetPlayer(int32_t count) {
  WheelTarget* templ = targetPlayer.get();
  if (templ == nullptr) return;
  if (!createTargetPlayer) {
    if (!wheelRadiusKept_ && wheelCollider) {
      wheelRadius_ = wheelCollider->radius;
      wheelRadiusKept_ = true;
    }
    if (playerWidth_ == 0 && templ->ball) {
      playerWidth_ = std::max(templ->ball->width(), 1);
      playerRadius_ = templ->collider ? templ->collider->radius : 0;
    }
    const float width = static_cast<float>(std::max(playerWidth_, 1));
    const float ratio = static_cast<float>(PlayerBallScale) / width;
    if (templ->collider) templ->collider->radius = ratio * playerRadius_;
    if (templ->ball) templ->ball->SetDimensions(PlayerBallScale, PlayerBallScale);
    // The rim grows by what the ball's radius loses, so contact happens with the ball's centre at
    // the same distance. With width 35, radius 17.5 and rim 100, a PlayerBallScale of 25 would
    // give 12.5 and 105, still 117.5 together.
    if (wheelCollider) wheelCollider->radius = width * (1 - ratio) * 0.5f + wheelRadius_;
    if (templ->needle) templ->needle->gameObject()->SetActive(false);
    PlayerOffsetYMultiRatio = ratio * PlayerOffsetY;
  }
  DestroyAll(targetPlayerList);
  templ->gameObject()->SetActive(true);
  engine::GameObject* parent = templ->gameObject()->transform().parent() != nullptr
                                   ? &templ->gameObject()->transform().parent()->gameObject()
                                   : nullptr;
  for (int32_t k = 0; k < count; ++k) {
    WheelTarget* ball = Copy(*templ, parent);
    ball->player = true;
    ball->ready = false;
    ball->shoot = false;
    // The first ball is at PlayerPosY and ball k is k scaled offsets further along y. Shoot walks
    // the list in this order.
    ball->transform().SetLocalPosition(
        {PlayerPosY.x, PlayerPosY.y - PlayerOffsetYMultiRatio * static_cast<float>(k), PlayerPosY.z});
    targetPlayerList.emplace_back(ball);
  }
  templ->gameObject()->SetActive(false);
  createTargetPlayer = true;
}

// Does nothing if no ball was shot. The count must be read before DestroyAll empties the list.
void WheelGame::ReStart() {
  if (shootList.empty()) return;
  const auto count = static_cast<int32_t>(shootList.size());
  DestroyAll(shootList);
  CreateTargetPlayer(count);
  ReStartHamster();
}

// Undoes what Miss did to the hamster; after a won round it leaves the hamster alone.
void WheelGame::ReStartHamster() {
  if (!gameOver) return;
  if (CatManager* hamster = catManager.get()) hamster->SetWheel(wheelManager.get(), true);
  gameOver = false;
}

void WheelGame::Reset() {
  DestroyAll(shootList);
  initFlag = false;
  createTargetPlayer = false;
  Init();
}

void WheelGame::InitSlow() {
  slowTimer = 0;
  SetTimeScale(1);
}

// The game and the wheel must share one scale, or the balls and the wheel would slow down
// differently.
void WheelGame::SetTimeScale(float scale) {
  timeScale = scale;
  if (WheelManager* wheel = wheelManager.get()) wheel->timeScale = scale;
}

void WheelGame::OpenMessageWindow() {
  windowOpenFlag = false;
  WindowOpenFlag = false;
  if (modeWindow) modeWindow->Open();
}

// Only marks a ball as shot. A ball in flight met first blocks the shot, so quick taps do not send
// a second one after it; balls that are not ready are passed over.
void WheelGame::Shoot() {
  if (gameOver || targetPlayerList.empty()) return;
  for (auto& entry : targetPlayerList) {
    if (!entry) continue;
    if (entry->shoot) return;  // a ball still in flight ahead
    if (entry->ready) {
      entry->shoot = true;
      return;
    }
  }
}

// Drops the ball from the stack without destroying it, since Success or Miss still needs it. The
// last ball must be gone from the list before Success runs, or the result would not open.
void WheelGame::RemoveTargetPlayer(WheelTarget* ball) {
  std::erase_if(targetPlayerList, [ball](const engine::Ref<WheelTarget>& entry) { return entry.get() == ball; });
}

void WheelGame::Success(WheelTarget* ball) {
  if (ball == nullptr) return;
  if (targetRotation && target) {
    const float angle = targetRotation->transform().localEulerAngles().z;
    ball->gameObject()->transform().SetParent(&targetRotation->transform(), false);
    // Turning by the negative angle cancels the holder's rotation, so the ball sticks where the
    // pin template lies. With the holder at 90 degrees, (0, -95, 0) is stored as (-95, 0, 0),
    // which the holder turns back to (0, -95, 0).
    ball->transform().SetLocalPosition(Turned(target->transform().localPosition(), -angle));
    ball->transform().SetLocalEulerAngles({0, 0, -angle});
    ball->transform().SetLocalScale(target->transform().localScale());
  }
  ball->player = false;
  ball->StartNeedle();
  shootList.emplace_back(ball);
  if (targetPlayerList.empty()) OpenResult();
}

void WheelGame::Miss(WheelTarget* ball) {
  if (CatManager* hamster = catManager.get()) hamster->SetGiveUp(wheelManager.get());
  if (WheelManager* wheel = wheelManager.get()) wheel->Stop();
  // Must be set before OpenResult, which reads it to show the failure and skip the prize.
  gameOver = true;
  if (ball != nullptr) shootList.emplace_back(ball);
  OpenResult();
}

// Gives null when no prize was drawn; otherwise the pointer leads into `current_roulette_list` and
// is good only until that list changes.
const GachaTest::RouletteList* WheelGame::Prize() const {
  if (prizeNo < 0 || static_cast<size_t>(prizeNo) >= current_roulette_list.size()) return nullptr;
  return &current_roulette_list[static_cast<size_t>(prizeNo)];
}

void WheelGame::OpenResult() {
  prizeNo = -1;
  if (!gameOver) {
    int32_t remaining = 0;
    for (const auto& row : current_roulette_list) remaining += row.weight;
    // Draws row by row against the weight still left. Weights 50, 30 and 20 are tried at 50/100,
    // 30/50 and 20/20, which makes 50, 30 and 20 percent overall. Rows without weight are not
    // picked, and an empty list leaves `prizeNo` at -1.
    for (size_t i = 0; i < current_roulette_list.size(); ++i) {
      const int32_t r = remaining > 0 ? engine::Random::Range(0, remaining) : 0;
      if (current_roulette_list[i].weight > r) {
        prizeNo = static_cast<int32_t>(i);
        break;
      }
      remaining -= current_roulette_list[i].weight;
    }
    if (const GachaTest::RouletteList* row = Prize()) {
      // The prize is granted as the window opens, so closing it later has no effect on what was
      // won.
      GetItem();
      if (prizeIcon)
        BuyDiamondWindow::SetSpriteName(*prizeIcon, static_cast<shops::Category>(row->e_cat), row->e_id, false);
      if (prizeLabel) {
        prizeLabel->SetText("x" + std::to_string(row->e_vol));
        prizeLabel->gameObject()->SetActive(row->e_vol > 0);
      }
    }
  }
  if (successObject) successObject->SetActive(!gameOver);
  if (failureObject) failureObject->SetActive(gameOver);
  if (resultWindow) resultWindow->Open();
}

void WheelGame::GetItem() {
  const GachaTest::RouletteList* row = Prize();
  if (row == nullptr) return;
  const int32_t held =
      BuyDiamondWindow::GetItem(static_cast<shops::Category>(row->e_cat), row->e_id, row->e_vol, 0, false);
  int32_t total = 0;
  for (const auto& r : current_roulette_list) total += r.weight;
  // Adds the mode to the Easy row, so the three mode rows must stay consecutive in ItemType and in
  // mode order.
  const auto modeRow = static_cast<BuyDiamondButton::ItemType>(
      static_cast<int32_t>(BuyDiamondButton::ItemType::WheelGameEasy) + static_cast<int32_t>(currentGameMode));
  const bool coins = BuyDiamondButton::GetCurrencyType(modeRow) == BuyDiamondButton::CurrencyType::Coin;
  // Chance in thousandths, rounded down: weight 1 of 3 gives 333. The cast to double keeps the
  // division from truncating to 0.
  const int32_t chance = total > 0 ? static_cast<int32_t>(static_cast<double>(row->weight) / total * 1000) : 0;
  BuyDiamondWindow::SendUserItemsData(row->e_cat, static_cast<int32_t>(shops::ItemId::WheelGame), row->e_id, row->e_vol,
                                      held, coins ? 1 : 21, row->id, chance, BuyDiamondButton::GetPrice(modeRow));
}

void WheelGame::CloseResult() {
  if (resultWindow) resultWindow->Close();
  if (gamePanel) gamePanel->SetActive(false);
  // After a miss `prizeNo` is -1, so there is no row and no reload.
  const GachaTest::RouletteList* row = Prize();
  if (row != nullptr && CategoryReloads(row->e_cat)) {
    WindowOpenFlag = true;
    SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
  }
}
