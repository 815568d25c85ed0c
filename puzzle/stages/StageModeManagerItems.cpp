// The in-stage items of the footer under the board: the hammer, which smashes a chosen block
// after a short flight, and the rainbow, which turns a random normal block into a rainbow block.
// Both are armed by their buttons and used by a touch on the board; a hammer may be bought on
// the spot when none is owned.

#include <limits>
#include <string>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/physics/Camera.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/StageModeManager.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

// Takes the hammer and the rainbow from their buttons to the board. Arming an item stops the board
// and lights the matching cells; the update methods then wait for a released touch. The hammer
// flies through a chain of tweens and is paid for only when it strikes, while the rainbow is spent
// at once on a random cell. Each item remembers whether the stop was its own, so putting it away
// does not lift a stop made by something else. Shop windows share a counter for the same reason.
void SetBreathRadius(BreathMove* move, float z) {
  if (move == nullptr) return;
  move->SetEnabled(true);
  move->rotMoveRadius.z = z;
}

// Lights (or puts out) the highlight of every colour-matching cell; `material` picks the cell's
// glow, null to stop them.
template <class MaterialOf>
void GlowMatchingCells(BlockManager& board, bool on, MaterialOf materialOf) {
  for (auto& row : board.blocks) {
    for (auto& ref : row) {
      Block* cell = ref.get();
      if (cell == nullptr) continue;
      // A negative type becomes a huge number in this cast, so the single size check below rejects
      // it together with types past the end of the list.
      const auto kind = static_cast<size_t>(cell->type);
      if (kind >= board.blockAttributeList.size() || !board.blockAttributeList[kind].sameCheckFlag ||
          cell->sameCheckFlagStop) {
        continue;
      }
      engine::ParticleSystem* glow = cell->bonusParticle.get();
      if (glow == nullptr) continue;
      if (on) {
        // The material is set before Play, so the glow starts in the right look. The branch that
        // stops the glow does not call materialOf.
        glow->material = materialOf(*cell);
        glow->Play();
      } else {
        glow->Stop();
      }
    }
  }
}

// Whether an item may hit the cell: not already releasing, of a releasable kind, not held.
bool Hittable(const BlockManager& board, const Block& cell) {
  // The kind is checked against the list before it is used as an index, so a cell of an unknown
  // kind is simply not hittable.
  const auto kind = static_cast<size_t>(cell.type);
  return !cell.releaseFlag && kind < board.blockAttributeList.size() &&
         board.blockAttributeList[kind].releasePossible && !cell.releasePossibleStop;
}

}  // namespace

// Finds the cell nearest to a touch released in this frame, measured on the screen. It gives null
// without a release or a camera, and also when the nearest cell is farther away than
// TouchPickDistance.
Block* StageModeManager::PickReleasedTouch() const {
  BlockManager* board = blockManager.get();
  if (board == nullptr || !engine::Input::GetMouseButtonUp(0)) return nullptr;
  const engine::Camera* camera = board->eyeCamera.get();
  if (camera == nullptr) return nullptr;
  const engine::Vector2 touch = engine::Input::mousePosition().xy();
  Block* nearest = nullptr;
  // Starting from the largest float makes an empty board fail the distance test at the end.
  float best = std::numeric_limits<float>::max();
  for (auto& row : board->blocks) {
    for (auto& ref : row) {
      Block* cell = ref.get();
      if (cell == nullptr) continue;
      const engine::Vector2 at = camera->WorldToScreenPoint(cell->transform().position()).xy();
      const float distance = (at - touch).magnitude();
      if (distance < best) {
        best = distance;
        nearest = cell;
      }
    }
  }
  return best <= TouchPickDistance ? nearest : nullptr;
}

// The count is the number left after the use, so callers must take the item off first. With 2 left
// it reports 3 before and 2 after.
void StageModeManager::SendItemUseRecord(int32_t category, int32_t count) const {
  using Quillmarsh::Json::Post;
  Quillmarsh::Json::JsonManager::Pairs pairs;
  // The list is flat, with each key followed by its value, so both have to be added together and
  // in this order.
  const auto add = [&pairs](const char* key, const std::string& value) {
    pairs.emplace_back(std::string(key));
    pairs.emplace_back(value);
  };
  add(Post::DeviceID, Global::deviceId);
  add(Post::ItemCategory, std::to_string(category));
  add(Post::ItemId, "1");
  add(Post::CoinType, std::to_string(WorldManager::GetStageNumberAsServer()));
  add(Post::CoinUsage, "0");
  add(Post::CoinBefore, "0");
  add(Post::CoinAfter, "0");
  add(Post::UserState1, std::to_string(restTouch()));
  add("user_state02", std::to_string(count + 1));
  add("user_state03", std::to_string(count));
  add(Post::AppVerStr, Post::AppVer);
  Quillmarsh::Json::DeviceIdPosts::Send(Quillmarsh::Json::URL::InsertUserItems(), pairs);
}

// ---- the hammer

void StageModeManager::InitHammer() {
  SetUseHammerFlag(false);
  if (ui::Sprite* sprite = hammerSprite.get()) {
    // The strike and the flight back return the sprite to this scale and place, so they have to be
    // read before the first flight.
    hammerSpriteDefaultScale = sprite->transform().localScale();
    hammerSpriteDefaultPos = sprite->transform().localPosition();
  }
  if (MessageWindow* window = hammerCheckWindow.get()) {
    const BuyDiamondButton* icon = hammerIcon.get();
    window->SetText(
        BuyDiamondButton::GetDescriptionText(icon != nullptr ? icon->itemType : BuyDiamondButton::ItemType::HammerOne));
  }
}

// Arms or puts away the hammer. Both are refused while a skill or shuffle is in progress; after
// the result only arming is refused, so an armed hammer can still be put away.
void StageModeManager::SetUseHammerFlag(bool value) {
  if (skillTargetSelect || skillStart || shuffleAnime || (value && resultFlag)) return;
  BlockManager* board = blockManager.get();
  if (value) {
    if (hammerAnimeFlag) return;
    SetBreathRadius(hammerBreathMove.get(), 20);
    if (board != nullptr) {
      // Remembers whether this call made the stop. If a pause had already stopped the board, this
      // is false and the board stays stopped when the hammer is put away.
      hammerStopSet = !board->stopFlag;
      board->stopFlag = true;
      engine::MaterialRef glow = board->slowBlockExplosionMaterial;
      GlowMatchingCells(*board, true, [&glow](const Block&) { return glow; });
    }
    useHammerFlagValue = true;
    if (MessageWindow* window = hammerCheckWindow.get()) window->Open();
    return;
  }
  // During a flight the breathing is left alone; HammerAnimeFinish starts it again once the sprite
  // is back.
  if (!hammerAnimeFlag) SetBreathRadius(hammerBreathMove.get(), 0.01f);
  if (board != nullptr) {
    // Only the stop the hammer set is lifted: a pause or window that stopped the board keeps it.
    if (useHammerFlagValue && hammerStopSet) board->stopFlag = false;
    GlowMatchingCells(*board, false, [](const Block&) { return engine::MaterialRef(); });
  }
  hammerStopSet = false;
  useHammerFlagValue = false;
  if (MessageWindow* window = hammerCheckWindow.get()) window->Close();
}

// Toggles the hammer. With none owned or lent, the price must be affordable before it is armed,
// but nothing is charged here; the payment comes with the strike.
void StageModeManager::OnClickHammerButton() {
  if (hammerAnimeFlag || resultFlag) return;
  SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr && data->hammerPoint <= 0 && lessonHammer <= 0) {
    const BuyDiamondButton::ItemType item = hammerIcon ? hammerIcon->itemType : BuyDiamondButton::ItemType::HammerOne;
    const BuyDiamondButton::CurrencyType currency = BuyDiamondButton::GetCurrencyType(item);
    const int32_t balance = currency == BuyDiamondButton::CurrencyType::Coin ? data->coinNum : data->diamondPoint;
    if (balance < BuyDiamondButton::GetPrice(item)) {
      if (BuyCheckWindow* check = buyCheckWindow.get()) {
        check->SetCurrencyType(currency);
        if (MessageWindow* message = check->messageWindow.get()) message->SetOpenFlag(true);
      }
      Stop();
      return;
    }
  }
  SetUseHammerFlag(!useHammerFlag());
}

void StageModeManager::UpdateHammer() {
  const SaveData::Data* data = SaveData::LiveData();
  // Lent hammers count as well: 2 owned and 1 lent show as 3. At 0 the number gives way to the
  // price.
  const int32_t atHand = data != nullptr ? data->hammerPoint + lessonHammer : 0;
  const bool noHammer = data != nullptr && atHand <= 0;
  if (ui::Label* label = restHammerText.get()) {
    label->gameObject()->SetActive(!noHammer);
    if (data != nullptr && !noHammer) label->SetText(std::to_string(atHand));
  }
  toolkit::SetShown(price.get(), noHammer);

  if (useHammerFlag() && !hammerAnimeFlag) {
    const bool released = engine::Input::GetMouseButtonUp(0);
    BlockManager* board = blockManager.get();
    Block* cell = PickReleasedTouch();
    if (cell != nullptr && board != nullptr && Hittable(*board, *cell)) {
      // Kept for the end of the flight, where the cell is looked up again because it may be gone
      // by then.
      touchBlock = cell;
      if (BreathMove* move = hammerBreathMove.get()) move->SetEnabled(false);
      // From here until HammerAnimeFinish the button does nothing and a second touch starts no new
      // flight.
      hammerAnimeFlag = true;
      if (engine::BoxCollider* collider = hammerCollider.get()) collider->SetEnabled(false);
      if (MessageWindow* window = hammerCheckWindow.get()) window->Close();
      scaleNum = ScaleNum;
      const engine::Vector3 at = cell->transform().position();
      SetHammerMoveAnime(at.x, at.y, at.z);
    } else if (!released && resultFlag) {
      SetUseHammerFlag(false);
    }
  }

  const bool skillWindow = skillCheckWindow && skillCheckWindow->GetWindowActiveInHierarchy();
  const bool shuffleWindow = shuffleCheckWindow && shuffleCheckWindow->GetWindowActiveInHierarchy();
  // One filter serves the hammer, the skill and the shuffle, so all their states are tested
  // together. Testing only one would hide it under the others.
  toolkit::SetShown(hammerFillter.get(),
                    useHammerFlag() || skillTargetSelect || skillWindow || shuffleWindow || shuffleAnime);
  toolkit::SetShown(hammerSaleSprite.get(), DiamondShop::HammerSale.Get());
}

void StageModeManager::SetHammerMoveAnime(float pos_x, float pos_y, float /*pos_z*/) {
  ui::Sprite* sprite = hammerSprite.get();
  if (sprite == nullptr) {
    // Without a sprite there are no tweens to call back, so the strike and the clean-up run
    // directly, in the order the flight would give.
    HammerAnimeFinishMoveAnime();
    HammerAnimeFinish();
    return;
  }
  tween::Tween::MoveTo(sprite->gameObject(),
                       tween::Options::Make("x", pos_x, "y", pos_y, "time", HammerAnimeTime, "easetype",
                                            tween::EaseType::easeInOutQuad, "oncomplete", "SetHammerBigAnime",
                                            "oncompletetarget", gameObject()));
}

// Doubles the sprite's size and is called again by its own tween until scaleNum is used up. With a
// count of 2 the scale goes from 1 to 2 to 4 before the strike.
void StageModeManager::SetHammerBigAnime() {
  if (scaleNum <= 0) {
    SetHammerSmallAnime();
    return;
  }
  --scaleNum;
  ui::Sprite* sprite = hammerSprite.get();
  if (sprite == nullptr) return;
  const engine::Vector3 scale = sprite->transform().localScale();
  tween::Tween::ScaleTo(sprite->gameObject(),
                        tween::Options::Make("x", scale.x * 2, "y", scale.y * 2, "time", 0.2f, "easetype",
                                             tween::EaseType::easeOutBack, "oncomplete", "SetHammerBigAnime",
                                             "oncompletetarget", gameObject()));
}

// The strike itself: the sprite drops back to its normal size, and the block is hit when this
// tween ends.
void StageModeManager::SetHammerSmallAnime() {
  ui::Sprite* sprite = hammerSprite.get();
  if (sprite == nullptr) return;
  tween::Tween::ScaleTo(sprite->gameObject(),
                        tween::Options::Make("x", hammerSpriteDefaultScale.x, "y", hammerSpriteDefaultScale.y, "time",
                                             HammerAnimeTime, "islocal", true, "easetype", tween::EaseType::easeInBack,
                                             "oncomplete", "HammerAnimeFinishMoveAnime", "oncompletetarget",
                                             gameObject()));
}

// Settles the payment, hits the block and sends the hammer home. Lent hammers are used first, then
// owned ones, and only then is one bought.
void StageModeManager::HammerAnimeFinishMoveAnime() {
  Block* cell = touchBlock.get();
  BlockManager* board = blockManager.get();
  SaveData* save = SaveData::instance.get();
  BuyDiamondButton* icon = hammerIcon.get();
  // A hammer bought on use is paid now: the balance is checked and the price taken in one step,
  // so a balance that fell since the hammer was armed pays nothing and breaks nothing.
  bool paid = save != nullptr && cell != nullptr && board != nullptr;
  if (paid && lessonHammer > 0) {
    --lessonHammer;  // the lent hammer: nothing to pay and nothing to store
  } else if (paid && save->data.hammerPoint <= 0) {
    const BuyDiamondButton::ItemType item = icon != nullptr ? icon->itemType : BuyDiamondButton::ItemType::HammerOne;
    const int32_t cost = BuyDiamondButton::GetPrice(item);
    const bool coins = BuyDiamondButton::GetCurrencyType(item) == BuyDiamondButton::CurrencyType::Coin;
    paid = icon != nullptr && cost >= 0 && (coins ? save->data.coinNum : save->data.diamondPoint) >= cost;
    if (paid) {
      icon->MinusPrice();
      // The hammer is used before the purchase is credited: the count goes from 0 to -1, and the 3
      // that BuySuccessHammer adds leave 2.
      --save->data.hammerPoint;
      icon->BuySccessItem();
    } else {
      Debug::LogWarning("StageModeManager: the hammer cannot be paid for any more; nothing is hit");
    }
  } else if (paid) {
    --save->data.hammerPoint;
  }
  if (paid) {
    if (engine::ParticleSystem* particle = hammerParticle.get()) {
      particle->transform().SetPosition(cell->transform().position());
      particle->Play();
    }
    // Both references are set before the release starts, so the board already points to the struck
    // cell while it is released.
    board->catchBlockPrev = cell;
    board->swapBlockPrev = cell;
    cell->ReleaseTweenStart();
    ++save->data.itemUseTotal;
    save->Save();  // the hammer and the use counter are stored with the use
  }
  // Runs even when nothing was paid, so the board does not stay stopped. hammerAnimeFlag is still
  // up, which keeps the breathing off during the flight back.
  SetUseHammerFlag(false);
  if (paid) {
    board::Play(MainManager::SoundType::UseHammer, false);
    SendItemUseRecord(static_cast<int32_t>(BuyDiamondButton::Category::Hammer), save->data.hammerPoint);
  }
  ui::Sprite* sprite = hammerSprite.get();
  // Without a sprite SetHammerMoveAnime calls HammerAnimeFinish itself, so returning here leaves
  // nothing undone.
  if (sprite == nullptr) return;
  tween::Tween::MoveTo(sprite->gameObject(),
                       tween::Options::Make("x", hammerSpriteDefaultPos.x, "y", hammerSpriteDefaultPos.y, "time",
                                            HammerAnimeTime, "islocal", true, "easetype", tween::EaseType::easeInOutQuad,
                                            "oncomplete", "HammerAnimeFinish", "oncompletetarget", gameObject()));
}

// The hammer can be armed again only from here, once the sprite is back in its place.
void StageModeManager::HammerAnimeFinish() {
  hammerAnimeFlag = false;
  if (engine::BoxCollider* collider = hammerCollider.get()) collider->SetEnabled(true);
  SetBreathRadius(hammerBreathMove.get(), 0.01f);
}

void StageModeManager::BuySuccessHammer() {
  if (SaveData* save = SaveData::instance.get()) {
    // One purchase gives three hammers, stored at once.
    save->data.hammerPoint += 3;
    save->Save();
  }
}

// ---- the rainbow

void StageModeManager::SetUseRainbowFlag(bool value) {
  BlockManager* board = blockManager.get();
  if (value) {
    SetBreathRadius(rainbowSprite.get(), 20);
    if (board != nullptr) {
      // Only the first arming records whose stop it is. A repeated call would find the rainbow's
      // own stop and take it for another's.
      if (!useRainbowFlagValue) rainbowStopSet = !board->stopFlag;
      board->stopFlag = true;
      // Each cell glows in the material of its own colour, unlike the single one the hammer uses;
      // a colour outside the list gets an empty material.
      GlowMatchingCells(*board, true, [board](const Block& cell) {
        const auto color = static_cast<size_t>(cell.blockColor);
        return color < board->particleMaterials.size() ? board->particleMaterials[color] : engine::MaterialRef();
      });
    }
  } else {
    SetBreathRadius(rainbowSprite.get(), 0.1f);
    if (board != nullptr) {
      if (useRainbowFlagValue && rainbowStopSet) board->stopFlag = false;
      GlowMatchingCells(*board, false, [](const Block&) { return engine::MaterialRef(); });
    }
    rainbowStopSet = false;
  }
  // Written last, because the branches above still need the old value to tell whether the rainbow
  // was armed.
  useRainbowFlagValue = value;
}

void StageModeManager::OnClickRainbowButton() {
  const SaveData::Data* data = SaveData::LiveData();
  // With no rainbow left the button opens the purchase window and arms nothing.
  if (data != nullptr && data->rainbowPoint <= 0) {
    if (BuyDiamondButton* button = rainbowButton.get()) button->OpenBuyWindow();
    return;
  }
  SetUseRainbowFlag(!useRainbowFlag());
}

// The touch is only the signal: it must land near a cell, but the block that changes is drawn at
// random.
void StageModeManager::UpdateRainbow() {
  SaveData* save = SaveData::instance.get();
  if (ui::Label* label = restRainbowText.get(); label != nullptr && save != nullptr) {
    label->SetText("x" + std::to_string(save->data.rainbowPoint));
  }
  BlockManager* board = blockManager.get();
  if (!useRainbowFlag() || board == nullptr || save == nullptr || PickReleasedTouch() == nullptr) return;
  Block* cell = nullptr;
  // The limit of 100 draws keeps a board without normal blocks from holding the loop forever.
  for (int32_t draw = 0; draw < 100; ++draw) {
    const int32_t x = engine::Random::Range(0, board->blockTotalX);
    const int32_t y = engine::Random::Range(0, board->blockTotalY);
    cell = board->Cell(x, y);
    if (cell != nullptr && cell->type == static_cast<int32_t>(BlockManager::Type::Normal)) break;
  }
  // Returning here leaves the rainbow armed and unspent, so the next touch draws again.
  if (cell == nullptr || !Hittable(*board, *cell)) return;
  cell->TypeChangeTweenStart(static_cast<int32_t>(BlockManager::Type::SameColorRelease));
  if (engine::ParticleSystem* particle = hammerParticle.get()) {
    particle->transform().SetPosition(cell->transform().position());
    particle->Play();
  }
  --save->data.rainbowPoint;
  save->Save();  // the rainbow is stored with its use, like the hammer
  // Comes after the save and lifts the rainbow's own stop, so the board moves again with the use
  // already stored.
  SetUseRainbowFlag(false);
  SendItemUseRecord(static_cast<int32_t>(BuyDiamondButton::Category::Rainbow), save->data.rainbowPoint);
}

void StageModeManager::OpenDiamondShopWindow() {
  if (DiamondShop* store = diamondShopWindow.get()) store->OpenOrConnect();
}

void StageModeManager::OpenCoinShopWindow() {
  if (MessageWindow* window = coinShopWindow.get()) window->Open();
}

// Counts the open shop windows. Only the step from 0 to 1 stops the stage; a second window opened
// over the first just raises the count.
void StageModeManager::StopForShop() {
  if (shopWindowsOpen++ == 0) Stop();
}

void StageModeManager::StopFinishForShop() {
  // Closing one of two windows leaves 1 and the stage stays stopped; only the last one goes on. At
  // 0 the count is not lowered, so an extra close cannot make it negative.
  if (shopWindowsOpen == 0 || --shopWindowsOpen > 0) return;
  const BuyCheckWindow* check = buyCheckWindow.get();
  // The purchase notice holds the stage too, so it stays stopped while that is open, even with the
  // shops closed.
  if (check != nullptr && check->messageWindow && check->messageWindow->openFlag()) return;
  StopFinishCheckWindow();
}
