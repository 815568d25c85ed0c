// The shuffle and the skill hamster of the item footer. The shuffle gathers the colour blocks in
// the middle of the board, deals their colours anew and sends them back; the skill hamster chosen
// in the cage runs to one or more blocks, scratches, and turns them into special blocks or
// releases them, then cools down (a use while it cools down costs diamonds).

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cage/CatManager.h"
#include "cage/CatSkillSelectWindow.h"
#include "engine/Input.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

using Motion = CatManager::MotionType;
using SkillBlock = ORMAccessMst::SkillBlock;

// The kind a skill turns its targets into; Normal for a skill that only releases.
BlockType SkillKind(int32_t block) {
  // A value without a case of its own falls to Normal, which ApplySkill takes as the sign to leave
  // a block's kind alone when it releases the block.
  switch (static_cast<SkillBlock>(block)) {
    case SkillBlock::Plus: return BlockType::PlusRelease;
    case SkillBlock::LineY: return BlockType::LineYRelease;
    case SkillBlock::LineX: return BlockType::LineXRelease;
    case SkillBlock::Bomb: return BlockType::Bomb;
    default: return BlockType::Normal;
  }
}

// The motions of a hamster on its way or scratching at its target. UpdateSkillCat holds the
// skill's effect back while one of them plays; with targets set, the first other motion makes it
// call ApplySkill.
bool Moving(Motion motion) {
  return motion == Motion::TouchWalk || motion == Motion::TouchRun || motion == Motion::Scratch;
}

// The motion list is indexed by the enum's value, and a motion beyond its end is ignored.
// SkillStart uses this to chain walking and running to Scratch on the way out, ApplySkill to chain
// them to Stroke on the way home.
void SetMotionFollow(CatManager& cat, Motion motion, Motion next) {
  auto& motions = cat.CatMotion();
  const size_t at = static_cast<size_t>(motion);
  if (at < motions.size()) motions[at].nextMotionType = next;
}

void SetMotionTime(CatManager& cat, Motion motion, float seconds) {
  auto& motions = cat.CatMotion();
  const size_t at = static_cast<size_t>(motion);
  if (at < motions.size()) motions[at].motionTime = seconds;
}

}  // namespace

// Formats a remaining time as hours, minutes and seconds. Zero or less gives an empty text, which
// blanks the label once the cool-down is over.
std::string StageModeManager::CoolTimeText(float seconds) {
  if (seconds <= 0) return "";
  const auto part = [seconds](int32_t unit) {
    // Each part is cut down, not rounded, then taken modulo 60. For 3725.9 seconds the divisions
    // give 1, 62 and 3725, which become 1, 2 and 5, so the text is 01:02:05.
    return static_cast<int32_t>(std::trunc(seconds / static_cast<float>(unit))) % 60;
  };
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", part(3600), part(60), part(1));
  return text;
}

// ---- the skill hamster

const Tbl_User_Item* StageModeManager::SkillCatRow() const {
  // Bound by reference because the returned pointer leads into UseCat itself. Callers fetch the
  // row anew rather than keep it, since it is good only while that choice stands. A choice whose
  // state07 is zero or less counts as none.
  const auto& chosen = CatSkillSelectWindow::UseCat;
  if (!chosen || chosen->state07 <= 0) return nullptr;
  return &*chosen;
}

// Sets up the footer for the chosen hamster: its look and motion times, its skill records, the
// texts of the question window and the flags the later steps read. Without a chosen hamster the
// footer background is narrowed and both objects are hidden.
void StageModeManager::InitSkillCat() {
  engine::GameObject* object = skillCatObject.get();
  CatManager* cat = skillCat.get();
  if (object == nullptr || cat == nullptr) return;
  object->SetActive(true);
  const Tbl_User_Item* row = SkillCatRow();
  if (row == nullptr) {
    if (ui::Sprite* background = footerBackground.get()) background->SetDimensions(170, background->height());
    object->SetActive(false);
    cat->gameObject()->SetActive(false);
    return;
  }
  cat->SetCat(*row, true);
  cat->nonWall = false;
  cat->InitWall(240, 400, 0, 0);
  cat->SetDefaultScale();
  SetMotionTime(*cat, Motion::TouchWalk, 0.8f);
  SetMotionTime(*cat, Motion::TouchRun, 0.8f);
  SetMotionTime(*cat, Motion::Scratch, 0.75f);
  mstSkill.reset();
  mstSkillScore.reset();
  if (SaveData* save = SaveData::instance.get(); save != nullptr && save->skillList) {
    const std::vector<Mst_Skill>& skills = *save->skillList;
    const auto skillOf = [&skills](int32_t id) -> std::optional<Mst_Skill> {
      // Skill ids count from 1 and serve as positions in the list, so id 3 reads element 2. An id
      // of 0, a negative one or one past the end means no skill instead of a read outside the
      // list.
      if (id < 1 || static_cast<size_t>(id) > skills.size()) return std::nullopt;
      return skills[static_cast<size_t>(id - 1)];
    };
    for (const Mst_Cat& kind : save->mst_catList) {
      if (kind.id != row->item_id) continue;
      mstSkill = skillOf(kind.skill_id);
      mstSkillScore = skillOf(kind.skill_score_id);
      break;
    }
  }
  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  if (ui::Label* title = skillCheckTitle.get()) title->SetText(japanese ? "スキルを使用しますか？" : "Use the skill?");
  if (ui::Label* description = skillCheckDes.get()) {
    description->SetText(mstSkill ? (japanese ? mstSkill->description : mstSkill->description_en) : "");
  }
  // Without a skill the two flags keep their former values; that does no harm to the flow, because
  // CallCat and CheckYes both test mstSkill before they act.
  if (mstSkill) {
    skillTargetRandom = mstSkill->type == static_cast<int32_t>(ORMAccessMst::SkillType::Random);
    skillTypeChange = mstSkill->change == 1;
  }
  // The hamster starts out ready and held in place; SkillStart lifts the hold when it sends the
  // hamster off.
  skillOK = true;
  cat->posStopFlag = true;
}

// CallCat's balance check, the price label and the charge in ApplySkill all take the price from
// here, so they agree on the item. Without a button the plain Skill item's price is used.
int32_t StageModeManager::SkillPrice() const {
  const BuyDiamondButton* button = buySkillButton.get();
  return BuyDiamondButton::GetPrice(button != nullptr ? button->itemType : BuyDiamondButton::ItemType::Skill);
}

// Entry to the skill's flow. This opens the question; CheckYes picks the targets itself or lets
// the player pick one; SkillStart sends the hamster; UpdateSkillCat notices that it has finished
// scratching and calls ApplySkill, which changes the blocks and charges for the use.
void StageModeManager::CallCat() {
  if (resultFlag || useHammerFlag() || shuffleAnime || !mstSkill) return;
  const SaveData::Data* data = SaveData::LiveData();
  // Only a use during the cool-down needs diamonds, so the balance is looked at only then. Too few
  // lead to the store instead of the question. Nothing is deducted here.
  if (coolTime && data != nullptr && data->diamondPoint < SkillPrice()) {
    if (DiamondShop* store = diamondShopWindow.get()) store->OpenOrConnect();
    Stop();
    return;
  }
  if (!skillOK || skillStart) return;
  BlockManager* board = blockManager.get();
  // A call while the player is choosing a block cancels the choice: the glow goes off and the
  // board runs again. Nothing has to be paid back, as the charge comes only in ApplySkill.
  if (skillTargetSelect) {
    SetSkillTargetSelect(false);
    if (board != nullptr) board->stopFlag = false;
    return;
  }
  if (MessageWindow* window = skillCheckWindow.get()) window->Open();
  if (board != nullptr) board->stopFlag = true;
}

// The answer "yes" splits by skill: a random one gets its blocks from the board and starts at
// once, any other switches to choosing, where UpdateSkillCat waits for the player's touch.
void StageModeManager::CheckYes() {
  BlockManager* board = blockManager.get();
  if (mstSkill && skillTargetRandom && board != nullptr) {
    const auto block = static_cast<SkillBlock>(mstSkill->block);
    // At least one block is asked for even if the skill's power is 0 or negative. The two flags
    // tell the board when the skill is a LineY or a LineX one.
    const auto cells =
        board->GetNormalBlock(std::max(mstSkill->power, 1), block == SkillBlock::LineY, block == SkillBlock::LineX);
    // No result and an empty list are treated alike: the hamster stays where it is and nothing is
    // charged.
    skillTargetBlock = cells.value_or(std::vector<engine::Ref<Block>>{});
    if (!skillTargetBlock.empty()) {
      Debug::Log("どっかーん！！");
      SkillStart();
    } else {
      Debug::Log("対象ブロックがありません！！");
    }
  } else if (mstSkill) {
    SetSkillTargetSelect(!skillTargetSelect);
    if (board != nullptr) board->stopFlag = true;
  }
  if (MessageWindow* window = skillCheckWindow.get()) window->Close();
}

// Switches choosing on or off together with the glow on the blocks that qualify. The board's
// stopFlag is left to the callers: CallCat clears it on a cancel, while after a pick it stays set
// until ApplySkill.
void StageModeManager::SetSkillTargetSelect(bool flag) {
  skillTargetSelect = flag;
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  for (int32_t y = 0; y < board->blockTotalY; ++y) {
    for (int32_t x = 0; x < board->blockTotalX; ++x) {
      Block* cell = board->Cell(x, y);
      if (cell == nullptr || CheckNotSkillTargetBlock(cell)) continue;
      engine::ParticleSystem* glow = cell->bonusParticle.get();
      if (glow == nullptr) continue;
      glow->material = board->slowBlockExplosionMaterial;
      if (flag) glow->Play();
      else glow->Stop();
    }
  }
}

// Sends the hamster to the first target only, though ApplySkill later works on the whole list.
// skillTargetBlock must be filled before the call; an empty list or a dead first block leaves
// everything as it was.
void StageModeManager::SkillStart() {
  if (skillTargetBlock.empty() || !skillTargetBlock.front()) return;
  CatManager* cat = skillCat.get();
  if (cat == nullptr) return;
  engine::Vector3 target = skillTargetBlock.front()->transform().localPosition();
  // The banner's offset is taken off the block's position to get the hamster's goal: a block at
  // (100, 200) with the banner object at (0, 50) gives (100, 150).
  if (engine::GameObject* banner = bannerAdBalance.get()) target = target - banner->transform().localPosition();
  cat->SetTouchVelocity(target, false);
  // Whichever gait the hamster uses, it must scratch on arrival; the end of that scratch is what
  // triggers the effect.
  SetMotionFollow(*cat, Motion::TouchWalk, Motion::Scratch);
  SetMotionFollow(*cat, Motion::TouchRun, Motion::Scratch);
  cat->posStopFlag = false;
  skillStart = true;
}

// Answers true for a block that must be left alone, so callers negate it to find targets. A target
// is a normal or ribbon block that is not being released and that may be both swapped and
// released.
bool StageModeManager::CheckNotSkillTargetBlock(Block* block) {
  if (block == nullptr) return true;
  const bool kind = block->Is(BlockType::Normal) || block->Is(BlockType::Ribbon1) || block->Is(BlockType::Ribbon2);
  const BlockAttribute& attribute = block->attribute();
  return !(kind && !block->releaseFlag && attribute.swapPossible && attribute.releasePossible &&
           block->swapPossibleCustom && !block->releasePossibleStop);
}

// Carries out the skill once the scratch is over: changes or releases the targets, lets the board
// go on, sends the hamster home, and then settles the charge and the new cool-down.
void StageModeManager::ApplySkill() {
  const BlockType kind = SkillKind(mstSkill ? mstSkill->block : 0);
  for (const engine::Ref<Block>& ref : skillTargetBlock) {
    Block* cell = ref.get();
    // A target may have gone while the hamster was under way; it is passed over and the others
    // still change.
    if (cell == nullptr) continue;
    if (skillTypeChange) {
      cell->TypeChangeTweenStart(static_cast<int32_t>(kind), false);
    } else {
      // The new kind has to be set before the release starts, so that the block is released as the
      // special block it has become.
      if (kind != BlockType::Normal) cell->SetType(static_cast<int32_t>(kind));
      cell->ReleaseTweenStart();
    }
  }
  // Emptying the list keeps UpdateSkillCat from applying the skill again on its next run. skillOK
  // stays false until the hamster is back, which blocks another call meanwhile.
  skillTargetBlock.clear();
  skillStart = false;
  skillOK = false;
  if (BlockManager* board = blockManager.get()) board->stopFlag = false;
  if (CatManager* cat = skillCat.get()) {
    cat->posStopFlag = false;
    if (engine::GameObject* home = offsetObject.get()) cat->SetTouchVelocity(home->transform().localPosition(), false);
    // Stroke replaces Scratch as the motion after the walk; UpdateSkillCat takes it as the sign
    // that the hamster is home and ready again.
    SetMotionFollow(*cat, Motion::TouchWalk, Motion::Stroke);
    SetMotionFollow(*cat, Motion::TouchRun, Motion::Stroke);
  }
  // The price of a use during the cool-down was checked when the hamster was called; it is
  // checked again and taken here in one step, so a balance that fell meanwhile goes no lower.
  SaveData* save = SaveData::instance.get();
  const Tbl_User_Item* row = SkillCatRow();
  if (save == nullptr || row == nullptr || !mstSkill) return;
  bool paid = false;
  // coolTime was refreshed by UpdateSkillCat just before this call, so a cool-down that ran out on
  // the way costs nothing. If the balance no longer covers the price, the use still counts but no
  // diamonds are taken.
  if (coolTime) {
    const int32_t price = SkillPrice();
    if (save->data.diamondPoint >= price) {
      save->data.diamondPoint -= price;
      paid = true;
    } else {
      Debug::LogWarning("StageModeManager: the skill's use during its cool-down could not be paid");
    }
  }
  if (BuyDiamondButton* button = buySkillButton.get()) {
    button->BuySuccessSkill(*mstSkill, *row, stageNo, false, paid ? 0 : 1);
  }
  // The skill's time is multiplied by 60 for the cool-down, so a value of 5 is passed on as 300.
  // The new cool-down is recorded before the save is written.
  save->UseSkill(row->item_id, row->state03, mstSkill->time * 60);
  save->Save();
}

void StageModeManager::UpdateSkillCat() {
  CatManager* cat = skillCat.get();
  const Tbl_User_Item* row = SkillCatRow();
  if (skillCatObject.get() == nullptr || cat == nullptr || row == nullptr) return;
  SaveData* save = SaveData::instance.get();
  // The cool-down counts whether or not its label is shown, so a use while it runs is charged.
  const float rest = save != nullptr ? save->GetSkillCoolTime(row->item_id, row->state03) : 0;
  // This flag decides whether a use costs diamonds, so it is refreshed ahead of everything below,
  // ApplySkill included.
  coolTime = rest > 0;
  if (ui::Label* label = skillRestTimeLabel.get()) label->SetText(CoolTimeText(rest));
  toolkit::SetShown(skillPriceObject.get(), coolTime);
  if (ui::Label* label = skillPriceLabel.get()) label->SetText("x" + std::to_string(SkillPrice()));

  // Targets are set but the hamster neither walks, runs nor scratches any more: the scratch is
  // done. Returning here leaves the steps below to the next run, after the way home has begun.
  if (!skillTargetBlock.empty() && !Moving(cat->motionType)) {
    ApplySkill();
    return;
  }
  // Stroke counts as being home only when no skill is under way and the hamster is not ready yet;
  // it is then held in place and may be called again.
  if (cat->motionType == Motion::Stroke && !skillOK && !skillStart) {
    skillOK = true;
    cat->posStopFlag = true;
  }
  MessageWindow* check = skillCheckWindow.get();
  const bool checkOpen = check != nullptr && check->openFlag();
  // The choice waits until the question window is closed, so the touch that answers the question
  // is not taken as a pick. A release on an unsuitable block is ignored and choosing goes on.
  if (skillTargetSelect && !checkOpen && engine::Input::GetMouseButtonUp(0)) {
    Block* cell = PickReleasedTouch();
    if (cell != nullptr && !CheckNotSkillTargetBlock(cell)) {
      skillTargetBlock = {cell};
      SetSkillTargetSelect(false);
      SkillStart();
    }
  }
  // Once the result is up no block may be chosen any more, so the glow and the question window are
  // taken away.
  if (resultFlag) {
    if (skillTargetSelect) SetSkillTargetSelect(false);
    if (MessageWindow* window = skillCheckWindow.get()) window->Close();
  }
}

// ---- the shuffle

void StageModeManager::InitShuffle() {
  MessageWindow* window = shuffleCheckWindow.get();
  const BuyDiamondButton* button = buyShuffleButton.get();
  if (window != nullptr && button != nullptr) window->SetText(BuyDiamondButton::GetDescriptionText(button->itemType));
}

void StageModeManager::UpdateShuffle() {
  const SaveData::Data* data = SaveData::LiveData();
  // Without loaded save data this is false: the count label stays shown with its old text and the
  // price stays hidden.
  const bool none = data != nullptr && data->shuffleNum <= 0;
  if (ui::Label* label = restShuffleLabel.get()) {
    label->gameObject()->SetActive(!none);
    if (data != nullptr && !none) label->SetText(std::to_string(data->shuffleNum));
  }
  toolkit::SetShown(shufflePriceObject.get(), none);
  toolkit::SetShown(shuffleSaleSprite.get(), DiamondShop::ShuffleSale.Get());
}

// Asks before shuffling and takes nothing yet. It does nothing during a skill's choice or run,
// with the hammer in use, during another shuffle or after the result.
void StageModeManager::OnClickShuffleButton() {
  if (skillTargetSelect || skillStart || resultFlag || useHammerFlag() || shuffleAnime) return;
  SaveData::Data* data = SaveData::LiveData();
  BuyDiamondButton* button = buyShuffleButton.get();
  if (data != nullptr && data->shuffleNum <= 0) {
    const BuyDiamondButton::ItemType item = button != nullptr ? button->itemType : BuyDiamondButton::ItemType::Shuffle;
    const BuyDiamondButton::CurrencyType currency = BuyDiamondButton::GetCurrencyType(item);
    // With no shuffle in stock the balance must cover one, in coins or diamonds as the item
    // demands. If it does not, the purchase window opens in place of the question.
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
  if (MessageWindow* window = shuffleCheckWindow.get()) window->Open();
  if (BlockManager* board = blockManager.get()) board->stopFlag = true;
}

void StageModeManager::CheckYesShuffle() {
  // A repeated "yes" during the animation would otherwise use up or charge for a second shuffle.
  if (shuffleAnime) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  BuyDiamondButton* button = buyShuffleButton.get();
  if (save->data.shuffleNum <= 0) {
    // Bought on the spot: the price is checked and taken in one step.
    const BuyDiamondButton::ItemType item = button != nullptr ? button->itemType : BuyDiamondButton::ItemType::Shuffle;
    const int32_t price = BuyDiamondButton::GetPrice(item);
    const bool coins = BuyDiamondButton::GetCurrencyType(item) == BuyDiamondButton::CurrencyType::Coin;
    // The balance may have changed since the question was opened. The button is required as well,
    // because it is what takes the price; on refusal the board is let go again.
    if (button == nullptr || price < 0 || (coins ? save->data.coinNum : save->data.diamondPoint) < price) {
      Debug::LogWarning("StageModeManager: the shuffle cannot be paid for any more; nothing is shuffled");
      if (MessageWindow* window = shuffleCheckWindow.get()) window->Close();
      if (BlockManager* board = blockManager.get()) board->stopFlag = false;
      return;
    }
    ++save->data.itemUseTotal;
    button->MinusPrice();
    --save->data.shuffleNum;
    button->BuySccessItem();
  } else {
    ++save->data.itemUseTotal;
    --save->data.shuffleNum;
    save->Save();
  }
  if (MessageWindow* window = shuffleCheckWindow.get()) window->Close();
  ShuffleAnimeStart();
}

// First half of the shuffle: the colour blocks fly to the middle one after another. The last tween
// calls ShuffleAnimeMoveEnd, which deals the colours and sends them back, and its last tween calls
// ShuffleAnimeReturnMoveEnd. With no board or no colour blocks the closing step runs at once, so
// the shuffle flag is not left set.
void StageModeManager::ShuffleAnimeStart() {
  shuffleAnime = true;
  // The end of the shuffle puts the time gauge's stop back as it stands now.
  if (TimeGauge* gauge = timeGauge.get()) timeStopTemp = gauge->stop;
  BlockManager* board = blockManager.get();
  if (board == nullptr) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  const std::vector<engine::Ref<Block>> cells = board->GetColorBlock();
  board->InitHint();
  if (cells.empty()) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  for (size_t k = 0; k < cells.size(); ++k) {
    Block* cell = cells[k].get();
    if (cell == nullptr || !cell->moveObject) continue;
    // Raised so that the flying blocks pass over the rest; ShuffleAnimeReturnMoveEnd puts the
    // depths back.
    if (cell->sprite) cell->sprite->SetDepth(20);
    if (cell->hideSprite) cell->hideSprite->SetDepth(20);
    // Only the block's moveObject travels, the block keeps its cell. The goal is local to the
    // block, so its negated position leads to the board's origin: a block at (120, -60) moves its
    // picture by (-120, 60).
    const engine::Vector3 centre = cell->transform().localPosition() * -1.0f;
    auto options = tween::Options::Make("x", centre.x, "y", centre.y, "time", ShuffleMoveTime, "delay",
                                        static_cast<float>(k) * ShuffleDelayTime, "islocal", true, "easetype",
                                        tween::EaseType::easeInOutBack);
    // All tweens last equally long and the delay grows with k, so the last one ends last and
    // carries the callback. The target is named because the method belongs to this controller, not
    // to the moved object.
    if (k + 1 == cells.size()) {
      options.Set("oncomplete", "ShuffleAnimeMoveEnd");
      options.Set("oncompletetarget", gameObject());
    }
    tween::Tween::MoveTo(cell->moveObject.get(), options);
  }
}

void StageModeManager::ShuffleAnimeMoveEnd() {
  BlockManager* board = blockManager.get();
  if (board == nullptr) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  // The colours are dealt while the blocks lie gathered in the middle. The list is then fetched
  // anew, since it has to describe the board as it is after the deal.
  board->CreateBlocks();
  const std::vector<engine::Ref<Block>> cells = board->GetColorBlock();
  if (cells.empty()) {
    ShuffleAnimeReturnMoveEnd();
    return;
  }
  for (size_t a = 0; a < cells.size(); ++a) {
    // Taken from the back, so the block that came in last leaves first: with 30 blocks, a = 0
    // moves number 29 and a = 29 moves number 0.
    Block* cell = cells[cells.size() - 1 - a].get();
    if (cell == nullptr || !cell->moveObject) continue;
    auto options = tween::Options::Make("x", 0.0f, "y", 0.0f, "time", ShuffleReturnMoveTime, "delay",
                                        static_cast<float>(a) * ShuffleReturnDelayTime, "islocal", true, "easetype",
                                        tween::EaseType::easeInOutBack);
    if (a + 1 == cells.size()) {
      options.Set("oncomplete", "ShuffleAnimeReturnMoveEnd");
      options.Set("oncompletetarget", gameObject());
    }
    tween::Tween::MoveTo(cell->moveObject.get(), options);
  }
}

// Common end of the shuffle, reached from the last tween and from the early exits of both halves.
// Besides restoring the depths it ends the stop and unlocks the skill and shuffle buttons.
void StageModeManager::ShuffleAnimeReturnMoveEnd() {
  if (BlockManager* board = blockManager.get()) {
    const Block* base = board->blockBase.get();
    // The normal depths are read from the block template; if it or its sprite is missing, 0 and 1
    // keep the overlay above the block's picture.
    const int spriteDepth = base != nullptr && base->sprite ? base->sprite->depth() : 0;
    const int overlayDepth = base != nullptr && base->hideSprite ? base->hideSprite->depth() : 1;
    for (const engine::Ref<Block>& ref : board->GetColorBlock()) {
      if (Block* cell = ref.get()) {
        if (cell->sprite) cell->sprite->SetDepth(spriteDepth);
        if (cell->hideSprite) cell->hideSprite->SetDepth(overlayDepth);
      }
    }
  }
  StopFinish();
  shuffleAnime = false;
}

void StageModeManager::PostingStage() {}
