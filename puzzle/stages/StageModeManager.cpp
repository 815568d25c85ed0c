/*
 * Keeps the stage controller's run-wide flags, shows the remaining touches and lists the messages
 * the controller answers. The flags are static, so they outlive a single controller and hold their
 * values until set again or until ResetStatics runs with the world's reset. CreateFlag and TryFlag
 * steer StageData::Get to a different record, while BattleFlag and GuildFlag join StageData's
 * endless flag in CheckEvent. Messages ties texts to member functions, so the controller's steps
 * can be called by name.
 */
#include "puzzle/stages/StageModeManager.h"

#include "engine/World.h"
#include "puzzle/stages/StageData.h"

// Covers this class's statics; the endless flag that CheckEvent also reads is put back by
// StageData's own reset.
ENGINE_STATIC_RESET(&StageModeManager::ResetStatics);

// The count is stored before the label is looked up, so it stays right even when there is no label
// to show it.
void StageModeManager::SetRestTouch(int32_t value) {
  restTouchValue = value;
  // The test is on the stage's total, not on the value passed in. With a total of 20, a value of 7
  // shows "7"; with a total of 0 the same 7 is stored but "0" is shown. A negative value is not
  // clamped and would show its minus sign when the total is positive.
  if (ui::Label* label = restTouchLabel.get()) label->SetText(restTouchTotal <= 0 ? "0" : std::to_string(value));
}

// One of the three flags is enough. The old-map flag, WeeklyEvent and AccumulationEventFlag do not
// count here, so code that has to react to those must test them itself.
bool StageModeManager::CheckEvent() { return StageData::EndlessEventFlag() || BattleFlag || GuildFlag; }

// A new static needs a line here as well as its initial value, or it would carry over from one
// world to the next. Remaining touches are not handled here; they change through SetRestTouch.
void StageModeManager::ResetStatics() {
  firstClearFlag = false;
  TryFlag = false;
  // With this and TryFlag off, StageData::Get reads the normal table again and its index counts
  // once more.
  CreateFlag = false;
  Psid.reset();
  ProducerName.reset();
  stageTreasureItem.reset();
  CurrentStageFreePlay = false;
  AccumulationEventFlag = false;
  WeeklyEvent = false;
  BattleFlag = false;
  GuildFlag = false;
  // The opponent's fields do not all go back to zero: the score starts at 10000 and the cat and
  // bed numbers at 1, while the id is 0 and the name is empty.
  EnemyScore = 10000;
  EnemyId = 0;
  EnemyName.clear();
  EnemyCatNo = 1;
  EnemyBedNo = 1;
}

// A handler is reachable by name once it has an entry here. The compiler checks the member pointer
// but not the text beside it, so renaming a method leaves the old message name in force, and the
// text has to match the sender's letter for letter.
const engine::MessageTable& StageModeManager::Messages() const {
  using S = StageModeManager;
  // Built on the first call and then shared by all instances, which works because the entries are
  // member pointers and hold no object. GameManager's table is passed in as the last argument, so
  // its messages are made available along with these. That call must keep its GameManager
  // qualifier: a plain Messages() would enter this function again while the table is still being
  // built.
  static const engine::MessageTable table({{"RestTouchDecrement", &S::RestTouchDecrement},
                                           {"RestTouchDamage", &S::RestTouchDamage},
                                           {"UseLife", &S::UseLife},
                                           {"OpenMenuWindow", &S::OpenMenuWindow},
                                           {"CheckClear", &S::CheckClear},
                                           {"CheckGameOver", &S::CheckGameOver},
                                           {"CheckGameOverCommon", &S::CheckGameOverCommon},
                                           {"Stalemate", &S::Stalemate},
                                           {"SetTimeUp", &S::SetTimeUp},
                                           {"HideTimeUp", &S::HideTimeUp},
                                           {"PlusScoreAnimation", &S::PlusScoreAnimation},
                                           {"CheckFlowerBlock", &S::CheckFlowerBlock},
                                           {"FlowerMoveEnd", &S::FlowerMoveEnd},
                                           {"FlowerScaleEnd", &S::FlowerScaleEnd},
                                           {"CatClearLogoTweenEnd", &S::CatClearLogoTweenEnd},
                                           {"SetClearLogo", &S::SetClearLogo},
                                           {"ClearLogoTweenEnd", &S::ClearLogoTweenEnd},
                                           {"CheckCatEatEnd", &S::CheckCatEatEnd},
                                           {"ClearForcing", &S::ClearForcing},
                                           {"GameOverForcing", &S::GameOverForcing},
                                           {"ContinueAnimation", &S::ContinueAnimation},
                                           {"Continue", &S::Continue},
                                           {"OpenGameOver", &S::OpenGameOver},
                                           {"GameOverAnimation", &S::GameOverAnimation},
                                           {"OpenGameOverWindow", &S::OpenGameOverWindow},
                                           {"Retry", &S::Retry},
                                           {"RetrySameStage", &S::RetrySameStage},
                                           {"StageBack", &S::StageBack},
                                           {"StopFinishWindowClose", &S::StopFinishWindowClose},
                                           {"StopFinishCheckWindow", &S::StopFinishCheckWindow},
                                           {"BuySccessContinueTicket", &S::BuySccessContinueTicket},
                                           {"BuySuccessLifePoint", &S::BuySuccessLifePoint},
                                           {"SendTestFailedAction", &S::SendTestFailedAction},
                                           {"OpenClear", &S::OpenClear},
                                           {"SetRecordChangeSpeed", &S::SetRecordChangeSpeed},
                                           {"OpenResult", &S::OpenResult},
                                           {"AllEnd", &S::AllEnd},
                                           {"BonusScoreAnimeFinish", &S::BonusScoreAnimeFinish},
                                           {"SkillBonusScoreAnimeFinish", &S::SkillBonusScoreAnimeFinish},
                                           {"StartLevelUpAnime", &S::StartLevelUpAnime},
                                           {"EndLevelUpAnime", &S::EndLevelUpAnime},
                                           {"CloseLevelUpAnime", &S::CloseLevelUpAnime},
                                           {"ShowAd", &S::ShowAd},
                                           {"LikePosting", &S::LikePosting},
                                           {"AdCmGetCoin", &S::AdCmGetCoin},
                                           {"PlayAdCmVideo", &S::PlayAdCmVideo},
                                           {"AdCmWindowClose", &S::AdCmWindowClose},
                                           {"OnClickHammerButton", &S::OnClickHammerButton},
                                           {"OnClickRainbowButton", &S::OnClickRainbowButton},
                                           {"SetHammerBigAnime", &S::SetHammerBigAnime},
                                           {"SetHammerSmallAnime", &S::SetHammerSmallAnime},
                                           {"HammerAnimeFinishMoveAnime", &S::HammerAnimeFinishMoveAnime},
                                           {"HammerAnimeFinish", &S::HammerAnimeFinish},
                                           {"BuySuccessHammer", &S::BuySuccessHammer},
                                           {"OpenDiamondShopWindow", &S::OpenDiamondShopWindow},
                                           {"OpenCoinShopWindow", &S::OpenCoinShopWindow},
                                           {"StopForShop", &S::StopForShop},
                                           {"StopFinishForShop", &S::StopFinishForShop},
                                           {"CallCat", &S::CallCat},
                                           {"CheckYes", &S::CheckYes},
                                           {"OnClickShuffleButton", &S::OnClickShuffleButton},
                                           {"CheckYesShuffle", &S::CheckYesShuffle},
                                           {"ShuffleAnimeMoveEnd", &S::ShuffleAnimeMoveEnd},
                                           {"ShuffleAnimeReturnMoveEnd", &S::ShuffleAnimeReturnMoveEnd},
                                           {"CountDownAnimationEnd", &S::CountDownAnimationEnd}},
                                          GameManager::Messages());
  // The table is a function-local static, so the returned reference stays valid after the
  // controller that was asked is gone.
  return table;
}
