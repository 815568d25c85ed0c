// What a result brings beyond its stars, and its end: the stage's own or a visiting special
// hamster, the furniture bonus of event stages, the furniture and skill bonus points counted into
// the shown score, the star and level-up sequence, the advertisement, and the end step with the
// new hamster's notice, the treasure, the windows of user stages, test plays and rival battles,
// the game-over diamond gift, the share button and the video-coin offer.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "services/ads/NewAdManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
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

using Localize = LocalizationCustom::LocalizeType;

void Sound(MainManager::SoundType sound) { board::Play(sound, false); }

// The master database, when it is open.
ORMAccessMst* OpenMaster() {
  // Three conditions must hold: a live SaveData, its master access object, and that object's
  // dbManager. The returned pointer is borrowed from SaveData, so callers use it at once and must
  // be ready for null.
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccessMst || !save->oRMAccessMst->dbManager) return nullptr;
  return save->oRMAccessMst.get();
}

// Whether the stage may give a hamster at all: the hamster half is on, the world keeps hamster
// stages, the stage is no event stage and the master database is open.
bool HamsterStage() {
  const MainManager* manager = MainManager::instance.get();
  // A missing MainManager does not block hamsters; it takes a present one with catFlag off to do
  // that.
  if (manager != nullptr && !manager->catFlag) return false;
  const WorldManager::Mode mode = WorldManager::worldMode;
  const bool world = mode == WorldManager::Mode::Normal || mode == WorldManager::Mode::Difficult ||
                     StageData::OldMapEventFlag();
  return world && !StageModeManager::CheckEvent() && OpenMaster() != nullptr;
}

// Whether the player owns the hamster kind grown (a row whose state04 is 0 or at least 100).
bool OwnsGrown(int32_t catNo) {
  SaveData* save = SaveData::instance.get();
  ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
  // With no save database the kind counts as not owned, so InitSpecialCat keeps it as a candidate.
  if (access == nullptr) return false;
  for (const Tbl_User_Item& row : access->GetDataItemList(static_cast<int32_t>(ORMAccess::CategoryType::Cat))) {
    if (row.item_id == catNo && (row.state04 == 0 || row.state04 >= 100)) return true;
  }
  return false;
}

int32_t StarredNormalStages() {
  const SaveData::Data* data = SaveData::LiveData();
  return data != nullptr ? static_cast<int32_t>(data->stageStars.size()) : 0;
}

}  // namespace

// ---- set-up: the stage's hamster and the furniture bonus

void StageModeManager::InitMstCat(std::optional<Mst_Cat>& cat, int32_t stageNumber) {
  // On a stage that gives no hamster, cat keeps whatever the caller passed in. Past this check
  // OpenMaster has already succeeded once, which is why its result is used below without a null
  // test.
  if (!HamsterStage()) return;
  ORMAccessMst* master = OpenMaster();
  if (StageData::OldMapEventFlag()) {
    if (stageTreasureItem && stageTreasureItem->category == static_cast<int32_t>(BuyDiamondButton::Category::Cat)) {
      cat = master->GetMstCat(stageTreasureItem->itemId);
      // The hamster comes through the new-hamster grant of the clear instead of the treasure.
      stageTreasureItem.reset();
    }
    return;
  }
  // Difficult stages have their own condition numbers, 2000 above the normal ones: difficult stage
  // 15 is looked up as 2015, normal stage 15 as 15.
  const int32_t stage = WorldManager::worldMode == WorldManager::Mode::Difficult ? 2000 + stageNumber : stageNumber;
  cat = master->GetMstCatStageCondition(stage);
}

void StageModeManager::InitSpecialCat() {
  // A hamster already held in mst_cat rules out a special one, so mst_cat has to be settled before
  // this runs.
  if (!HamsterStage() || mst_cat) return;
  ORMAccessMst* master = OpenMaster();
  std::vector<SpecialCat> candidates;
  // Both kinds of special hamster go into one list and compete for a single place. The bool
  // travels with each candidate, because it later decides which pair of members receives the
  // result.
  for (const auto& [stageNo, continueCat] : {std::pair{ORMAccessMst::SpecialStageNo::StageStart, false},
                                             std::pair{ORMAccessMst::SpecialStageNo::StageContinue, true}}) {
    for (const Mst_Cat& row : master->GetMstCatStageConditionAll(static_cast<int32_t>(stageNo))) {
      candidates.push_back(SpecialCat{row.id, continueCat, row.condition_patterns1, row.condition_patterns1_value});
    }
  }
  // Visited in a random order without repetition; only the first one not owned is rolled.
  std::vector<size_t> left(candidates.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  const SpecialCat* chosen = nullptr;
  while (!left.empty()) {
    // The upper bound is exclusive: with three indices left the draw is 0, 1 or 2, which is always
    // a valid position in left.
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())));
    const SpecialCat& candidate = candidates[left[at]];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    if (OwnsGrown(candidate.catNo)) continue;
    chosen = &candidate;
    break;
  }
  if (chosen == nullptr) return;
  // There is one roll from 0 to 99 for the chosen hamster, so a percentage of 30 passes on 0 to
  // 29. A failed roll, or a stage number still too low, ends the method without trying another
  // candidate. Numbers outside 1 to 52 are refused before the icon or any flag is touched.
  const int32_t roll = engine::Random::Range(0, 100);
  if (stageNo < chosen->stageNo || roll >= chosen->percentage || chosen->catNo < 1 || chosen->catNo > 52) return;
  if (CatManager* icon = specialCatIcon.get()) icon->ChangeAtlas(chosen->catNo, 0);
  // The continue hamster is kept in mst_catContinue and leaves mst_cat empty, so GetCat, which
  // announces mst_cat, does not take it for the stage's hamster.
  if (chosen->continueCatFlag) {
    continueSpecialCatFlag = true;
    mst_catContinue = master->GetMstCat(chosen->catNo);
  } else {
    specialCatFlag = true;
    mst_cat = master->GetMstCat(chosen->catNo);
  }
  toolkit::SetLabelText(specialCatTitle, LocalizedText("409"));
  toolkit::SetLabelText(specialCatDes, LocalizedText("410"));
}

// Looks for an event shop row whose addNum equals the item number and reads that row's itemPrice
// as thousandths: a price of 25 gives a bonus of 0.025. When it returns false, bonus is left
// untouched and the caller has to work out the value itself.
bool StageModeManager::CheckEventShopFurnitureBonus(int32_t categoryType, int32_t itemNo, float& bonus) {
  const std::vector<BuyDiamondButton::ItemType>* events = BuyDiamondWindow::GetEventItemList(categoryType);
  if (events == nullptr) return false;
  for (BuyDiamondButton::ItemType type : *events) {
    const BuyDiamondButton::Item* row = BuyDiamondButton::Row(type);
    if (row != nullptr && row->addNum == itemNo) {
      bonus = static_cast<float>(row->itemPrice) / 1000.0f;
      return true;
    }
  }
  return false;
}

// Adds the bonus of the single best item owned in the category to total, so owning several items
// does not add up. An empty category, a missing database or a best value of zero or less leaves
// total as it was, which lets a caller accumulate several categories in one variable.
void StageModeManager::CheckFurnitureBonus(int32_t categoryType, float& total) {
  SaveData* save = SaveData::instance.get();
  ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
  if (access == nullptr) return;
  using C = ORMAccess::CategoryType;
  // Categories whose items count from 1; the others count from 0 and lose one.
  const C fromOne[] = {C::Bed, C::Bowl, C::Pool, C::Toy, C::Hurdle, C::Decoration, C::Wheel, C::Slide, C::Swing};
  const bool countsFromOne = std::find(std::begin(fromOne), std::end(fromOne), static_cast<C>(categoryType)) !=
                             std::end(fromOne);
  const std::vector<BuyDiamondButton::ItemType>* events = BuyDiamondWindow::GetEventItemList(categoryType);
  float best = 0;
  bool any = false;
  for (const Tbl_User_Item& row : access->GetDataItemList(categoryType)) {
    float b = 0;
    if (!CheckEventShopFurnitureBonus(categoryType, row.item_id, b)) {
      int32_t n = row.item_id;
      int32_t below = 0;
      // Event items share the numbering with ordinary ones but have their own bonus, so those
      // numbered below this item are counted here and taken off again. Otherwise each of them
      // would raise the ordinary items after it by 0.005.
      if (events != nullptr) {
        for (BuyDiamondButton::ItemType type : *events) {
          const BuyDiamondButton::Item* item = BuyDiamondButton::Row(type);
          if (item != nullptr && item->addNum < n) ++below;
        }
      }
      // For item 10 with two event items below it, a category counting from 1 gives -0.010 + 10 *
      // 0.005 = 0.040. One counting from 0 gives -0.010 + 9 * 0.005 = 0.035. The event items were
      // compared with the number before it lost one.
      b = -0.005f * static_cast<float>(below);
      if (!countsFromOne) --n;
      if (n >= 1) b += static_cast<float>(n) * 0.005f;
    }
    if (!any || b > best) best = b;
    any = true;
  }
  if (any && best > 0) total += best;
}

// ---- the bonus points counted into the shown score

void StageModeManager::BonusScoreAnimation() {
  // The flag makes a repeated call harmless; without it the points would be added to the shown
  // score again.
  if (bonusScoreAnime) return;
  bonusScoreAnime = true;
  const int32_t points = GetFurnitureBonusPoint();
  // The points go in at once and do not wait for the label's animation, so the score is right even
  // when the scene has no label.
  if (Score* shown = score.get()) shown->currentValue += points;
  if (ui::Label* label = bonusScoreLabel.get()) {
    label->SetText(LocalizedText("628") + std::to_string(points));
    label->transform().SetLocalScale(bonusDefaultScale * 2);
    label->gameObject()->SetActive(true);
    // The label starts at double size and bounces down to its default in 1.5 seconds. The tween
    // finds its completion method by the name in the string, so renaming BonusScoreAnimeFinish
    // means changing this text too.
    tween::Tween::ScaleTo(label->gameObject(),
                          tween::Options::Make("x", bonusDefaultScale.x, "y", bonusDefaultScale.y, "islocal", true,
                                               "time", 1.5f, "easetype", tween::EaseType::easeOutBounce, "oncomplete",
                                               "BonusScoreAnimeFinish", "oncompletetarget", gameObject()));
  } else {
    // With no label there is no tween to report back, so the finish is called directly and
    // furnitureFlag is still cleared.
    BonusScoreAnimeFinish();
  }
  if (engine::ParticleSystem* particle = bonusScoreParticle.get()) {
    particle->gameObject()->SetActive(true);
    particle->Play();
  }
  Sound(MainManager::SoundType::RestTouchBonus);
}

// Works like BonusScoreAnimation but with its own guard flag and its own finish. Both use the same
// label and particle, and either finish hides them, so the two animations need to run one after
// the other.
void StageModeManager::SkillBonusScoreAnimation() {
  if (skillBonusScoreAnime) return;
  skillBonusScoreAnime = true;
  const int32_t points = GetSkillBonusPoint();
  if (Score* shown = score.get()) shown->currentValue += points;
  if (ui::Label* label = bonusScoreLabel.get()) {
    label->SetText(LocalizedText("629") + std::to_string(points));
    label->transform().SetLocalScale(bonusDefaultScale * 2);
    label->gameObject()->SetActive(true);
    tween::Tween::ScaleTo(label->gameObject(),
                          tween::Options::Make("x", bonusDefaultScale.x, "y", bonusDefaultScale.y, "islocal", true,
                                               "time", 1.5f, "easetype", tween::EaseType::easeOutBounce, "oncomplete",
                                               "SkillBonusScoreAnimeFinish", "oncompletetarget", gameObject()));
  } else {
    SkillBonusScoreAnimeFinish();
  }
  if (engine::ParticleSystem* particle = bonusScoreParticle.get()) {
    particle->gameObject()->SetActive(true);
    particle->Play();
  }
  Sound(MainManager::SoundType::RestTouchBonus);
}

void StageModeManager::BonusScoreAnimeFinish() {
  if (engine::ParticleSystem* particle = bonusScoreParticle.get()) particle->gameObject()->SetActive(false);
  if (ui::Label* label = bonusScoreLabel.get()) label->gameObject()->SetActive(false);
  furnitureFlag = false;
}

void StageModeManager::SkillBonusScoreAnimeFinish() {
  if (engine::ParticleSystem* particle = bonusScoreParticle.get()) particle->gameObject()->SetActive(false);
  if (ui::Label* label = bonusScoreLabel.get()) label->gameObject()->SetActive(false);
  // The points were read when the animation began, so dropping the skill here does not change the
  // score already shown.
  mstSkillScore.reset();
}

// ---- the star and level sequence, the advertisement

void StageModeManager::StartLevelUpAnime() {
  LevelUpManager* levelUp = levelUpManager.get();
  // The meter's call is set before any star moves, because EndLevelUpAnime later fills the meter
  // and relies on that call to carry on. After a level-up it opens the level-up window; otherwise
  // it goes straight to CloseLevelUpAnime.
  if (LevelMeter* meter = levelMeter.get()) {
    if (levelUp != nullptr && levelUp->levelUp) {
      meter->callMethod.Set(levelUp->gameObject(), "Open", "");
    } else {
      meter->callMethod.Set(gameObject(), "CloseLevelUpAnime", "");
    }
  }
  StarManager* stars = starManager.get();
  if (stars != nullptr && stars->newStarFlag) {
    stars->StartNewStarTween();
  } else {
    // Without a new star there is nothing to animate, so the meter is skipped and the sequence
    // closes at once.
    CloseLevelUpAnime();
  }
}

void StageModeManager::EndLevelUpAnime() {
  LevelMeter* meter = levelMeter.get();
  // A meter that cannot fill (none in the scene, no level rows) would never make its call: the
  // sequence then ends here rather than leaving the result without its end buttons.
  if (meter == nullptr || (meter->needStar < 0 && !meter->maxStart)) {
    CloseLevelUpAnime();
    return;
  }
  // The meter receives the gain, not the total: a stage going from 1 star to 3 adds 2.
  meter->AddHaveStar(starTotal - prevStarTotal);
}

void StageModeManager::CloseLevelUpAnime() {
  // This must be set before ShowAd, which can reach AllEnd directly, and from there
  // CheckWinWindow, which opens nothing while endFlag is off.
  endFlag = true;
  if (LevelUpManager* levelUp = levelUpManager.get()) levelUp->Finish();
  ShowAd();
}

void StageModeManager::ShowAd() {
  NewAdManager* ads = NewAdManager::Instance.get();
  // Advertisements begin one stage before adDispStage counts as starred: with a value of 10, nine
  // starred stages are enough. Below that, or with no ad manager, the end step runs immediately as
  // if no ad had been shown.
  if (StarredNormalStages() < adDispStage - 1 || ads == nullptr) {
    AllEnd(false);
    return;
  }
  Debug::Log("ShowAd");
  // The ad's callback may come after this object has gone, so it holds a checked reference rather
  // than a bare this. Its result becomes AllEnd's dummy argument, which withholds the video-coin
  // offer after a shown ad.
  engine::Ref<StageModeManager> self(this);
  ads->Show(static_cast<NewAdManager::AdNetwork>(adNetwork), NewAdManager::AdType::Interstitial, 1, [self](bool shown) {
    if (self) self->AllEnd(shown);
  });
}

// ---- the end step

void StageModeManager::AllEnd(bool dummy) {
  // CloseLevelUpAnime can be reached by several routes and each leads here, so the flag keeps the
  // grants, windows and coin roll below from running twice.
  if (allEndDone) return;
  allEndDone = true;
  Debug::Log("AllEnd");
  if (CreateFlag) {
    if (starTotal >= 1) {
      SaveData* save = SaveData::instance.get();
      ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
      int32_t psid = 0;
      bool known = false;
      // std::stoi throws on an empty, non-numeric or too large id. The id then stays unknown, the
      // database is not touched and the result still goes on to its end buttons.
      try {
        psid = std::stoi(Psid.value_or(""));
        known = true;
      } catch (...) {
        Debug::LogWarning("StageModeManager: the user stage's id \"" + Psid.value_or("") + "\" is not a number");
      }
      // The tests run from left to right, so the update is made only with a parsed id and an open
      // database. A return of 1 opens the like window.
      const bool first = known && access != nullptr && access->UpdateStageCreate(psid, starTotal) == 1;
      if (first) {
        if (MessageWindow* window = likeWindow.get()) window->Open();
      } else {
        LikePosting("NO");
      }
    }
  } else if (TryFlag) {
    if (starTotal >= 1) {
      if (MessageWindow* window = stagedataWindow.get()) window->Open();
    }
  } else {
    // Test plays and user stages never get this far, so they bring no hamster, treasure or record
    // check.
    GetCat();
    GetTreasure();
    LastStageCheck();
    if (BattleFlag) {
      CheckWinWindow();
    } else {
      CheckEventNewRecord();
    }
  }
  SetResultEndButton(true);
  if (gameOverItemGet) CheckItemGet();
  if (MainManager* manager = MainManager::instance.get()) manager->OpenInformationDialog(2);
  toolkit::SetShown(appButton.get(), appButtonFlag);
  const WorldManager::Mode mode = WorldManager::worldMode;
  // Sharing needs the remote switch on, a stage of the normal or difficult world, no event of
  // either kind, and a result that is not a game over.
  const bool shareable = DiamondShop::ResultSocialFlag && !CheckEvent() && !StageData::OldMapEventFlag() && !gameOver &&
                         (mode == WorldManager::Mode::Normal || mode == WorldManager::Mode::Difficult);
  toolkit::SetShown(stageShareButton.get(), shareable);

  engine::GameObject* offerButton = adCmButton.get();
  // On event stages or with no coins earned the method stops here, leaving the offer button in the
  // state it already had.
  if (CheckEvent() || offerButton == nullptr || coinNum <= 0) return;
  // The random draw comes last and is made only once the stage count and the switch allow an
  // offer. It runs from 0 to 99, so a VideoCoinDisp of 30 lets through about three in ten.
  const bool offer = StarredNormalStages() >= DiamondShop::VideoCoinStage.Get() && DiamondShop::VideoCoin.Get() &&
                     engine::Random::Range(0, 100) < DiamondShop::VideoCoinDisp.Get();
  const int32_t percent = DiamondShop::VideoCoinParcent.Get();
  // Integer division rounds down: 250 coins at 10 percent give 25, and 19 coins give 1.
  // AdCmGetCoin later pays exactly this stored number.
  adCmCoinNum = coinNum * percent / 100;
  // Requiring a product of at least 100 means the offer is worth at least one coin. At 10 percent,
  // 10 coins qualify, while 9 would round down to an offer of nothing.
  const bool shown = offer && !dummy && !gameOver && coinNum * percent >= 100;
  offerButton->SetActive(shown);
  if (shown && adCmTitleLabel && adCmCoinLabel) {
    adCmTitleLabel->SetText(LocalizedText("675") + std::to_string(percent) + LocalizedText("676"));
    adCmCoinLabel->SetText("+" + std::to_string(adCmCoinNum));
  }
}

void StageModeManager::GetCat() {
  if (!newCat) return;
  // The flag is dropped before the notice, so the hamster is announced once even if this is called
  // again.
  newCat = false;
  Sound(MainManager::SoundType::GetNewCat);
  if (UnlockManager* notice = unlockManager.get(); notice != nullptr && mst_cat) notice->UnlockCat(mst_cat->id);
}

void StageModeManager::GetTreasure() {
  if (!getItem) return;
  getItem = false;
  if (!stageTreasureItem) return;
  // A copy is needed because the member is emptied before its category, item and count are used
  // below.
  const StageTreasureItem treasure = *stageTreasureItem;
  // The treasure is taken before it is granted, so nothing grants it a second time.
  stageTreasureItem.reset();
  Sound(MainManager::SoundType::GetDiamond);
  OpenItemGetWindow("", LocalizedText("400"), LocalizedText("301"), treasure.itemNum);
  const auto category = static_cast<BuyDiamondButton::Category>(treasure.category);
  // This has to follow OpenItemGetWindow, which sets the same sprite itself and would overwrite
  // the treasure's picture.
  if (ui::Sprite* icon = getItemSprite.get()) BuyDiamondWindow::SetSpriteName(*icon, category, treasure.itemId, false);
  // Granted without reloading the scene: a reload here would start the stage again in the middle
  // of its result (another life spent, the rest of the result lost).
  BuyDiamondWindow::GetItem(category, treasure.itemId, treasure.itemNum, 0, false);
}

void StageModeManager::OpenItemGetWindow(const std::string& spriteName, const std::string& itemName,
                                         const std::string& powerText, int32_t getNum) {
  if (ui::Sprite* icon = getItemSprite.get()) icon->SetSpriteName(spriteName);
  toolkit::SetLabelText(getItemName, itemName);
  toolkit::SetLabelText(getPowerLabel, powerText);
  toolkit::SetLabelText(getItemNum, "x" + std::to_string(getNum));
  if (MessageWindow* window = itemGetWindow.get()) window->Open();
}

void StageModeManager::CheckItemGet() {
  // The gift is granted once per result.
  gameOverItemGet = false;
  Sound(MainManager::SoundType::GetDiamond);
  // The 1 shown here must agree with the single diamond that GetDiamond adds.
  OpenItemGetWindow("diamond", LocalizedText("406"), LocalizedText("407") + LocalizedText("49") + LocalizedText("408"),
                    1);
  GetDiamond();
}

void StageModeManager::GetDiamond() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // The balance before the gift is kept because the report sends both the old and the new value.
  // The gift is saved locally before it is reported.
  const int32_t before = save->data.diamondPoint;
  ++save->data.diamondPoint;
  save->Save();
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(BuyDiamondButton::Category::Diamond), 2,
                                      WorldManager::GetStageNumberAsServer(), 1, before, save->data.diamondPoint, 0, 0,
                                      0);
}

// Prepares an icon as the rival's hamster, facing opposite to the player's. A number outside 1 to
// 52 falls back to hamster 1, so rival data with an unknown hamster still shows one.
void StageModeManager::SetEnemyCat(CatManager* icon) {
  if (icon == nullptr) return;
  icon->catNo = EnemyCatNo >= 1 && EnemyCatNo <= 52 ? EnemyCatNo : 1;
  icon->identityNo = -1;
  icon->ChangeInfo(-1, -1, -1, -1);
  // The scale is stored in percent: 80 becomes 0.8. Zero or less leaves the icon at its present
  // size.
  if (enemyCatScale > 0) icon->scale(static_cast<float>(enemyCatScale) / 100);
  icon->SetDefaultScale();
  icon->ChangeMotion(startMotion);
  icon->SetDirection(-1.0f);
  icon->ChangeAtlas(icon->catNo, icon->identityNo);
}

void StageModeManager::CheckWinWindow() {
  if (!endFlag || !BattleFlag) return;
  // The window opens only when all its parts are present, so the code below can use them without
  // further tests and no half-filled window appears.
  if (!winWindow || !winSprite || !loseSprite || !winParticleObject || !winEnemyNameLabel || !winPlayerNameLabel ||
      !winEnemyCatIcon || !winPlayerCatIcon || !playerCatIcon) {
    return;
  }
  winEnemyNameLabel->SetText(EnemyName);
  if (const SaveData::Data* data = SaveData::LiveData()) winPlayerNameLabel->SetText(data->userName);
  SetEnemyCat(winEnemyCatIcon.get());
  winPlayerCatIcon->catNo = playerCatIcon->catNo;
  winPlayerCatIcon->ChangeAtlas(playerCatIcon->catNo, 0);
  if (battleWin) {
    winSprite->SetSpriteName("efect_4");
  } else {
    loseSprite->SetSpriteName(LocalizedText("Sprite60"));
  }
  // Both pictures are switched each time, so the one for the other outcome is hidden whatever
  // state the scene left it in.
  winSprite->gameObject()->SetActive(battleWin);
  loseSprite->gameObject()->SetActive(!battleWin);
  winParticleObject->SetActive(battleWin);
  winWindow->Open();
}

// Gives the winner's motion to one hamster and the loser's to the other, replacing the start
// motion SetEnemyCat gave the rival. It does nothing before endFlag is set or outside a battle.
void StageModeManager::UpdateWinWindow() {
  if (!endFlag || !BattleFlag) return;
  CatManager* enemy = winEnemyCatIcon.get();
  CatManager* player = winPlayerCatIcon.get();
  if (enemy == nullptr || player == nullptr) return;
  const CatManager::MotionType enemyMotion = battleWin ? loseMotion : winMotion;
  const CatManager::MotionType playerMotion = battleWin ? winMotion : loseMotion;
  // The motion is changed only when it differs, so repeated calls do not ask for the same motion
  // again.
  if (enemy->motionType != enemyMotion) enemy->ChangeMotion(enemyMotion);
  if (player->motionType != playerMotion) player->ChangeMotion(playerMotion);
  enemy->SetDirection(-1.0f);
  player->SetDirection(1.0f);
}

void StageModeManager::LikePosting(std::string /*str*/) {}

// ---- the video-ad coins

void StageModeManager::AdCmGetCoin() {
  // Pays the amount AllEnd worked out and saves it before anything is reported. PlayAdCmVideo
  // reaches this method by its name in a string, so a rename must be made there as well.
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  save->data.coinNum += adCmCoinNum;
  save->Save();
  toolkit::SetShown(adCmButton.get(), false);
  if (MessageWindow* window = adCmWindow.get()) window->Close();
  // Tells AdCmWindowClose that coins were really paid, so that it updates the coin display.
  adCmGet = true;
  using Quillmarsh::Json::Post;
  // The list alternates field name and value, so entries must be added or removed in pairs.
  // coinNum is the result's own coins, while save->data.coinNum is the balance with the reward
  // already in it.
  const Quillmarsh::Json::JsonManager::Pairs pairs = {Post::DeviceID,       Global::deviceId,
                                                      Post::ActionState01,  std::to_string(stageNo),
                                                      "action_state02",     std::to_string(starTotal),
                                                      "action_state03",     std::to_string(coinNum),
                                                      Post::UserState1,     std::to_string(adCmCoinNum),
                                                      "user_state02",       std::to_string(save->data.coinNum),
                                                      "user_state03",       std::to_string(save->data.diamondPoint),
                                                      Post::ActionCategory, "2000",
                                                      Post::AppVerStr,      Post::AppVer};
  Quillmarsh::Json::DeviceIdPosts::Send(Quillmarsh::Json::URL::InsertUserAction(), pairs);
}

void StageModeManager::PlayAdCmVideo() {
  if (MainManager* manager = MainManager::instance.get()) {
    // The video may end after the result has been destroyed. The callback then finds no object and
    // pays nothing, instead of using a dangling pointer.
    engine::Ref<engine::GameObject> self(gameObject());
    manager->ShowVideoRiward([self] {
      if (engine::GameObject* object = self.get()) object->SendMessage("AdCmGetCoin");
    });
  }
}

void StageModeManager::AdCmWindowClose() {
  // Closing the window without having earned the reward changes nothing. Clearing the flag keeps
  // the amount from being appended twice: "120" with a reward of 12 becomes "120 +12" once.
  if (!adCmGet) return;
  adCmGet = false;
  if (ui::Label* label = getCoinLabel.get()) label->SetText(label->text() + " +" + std::to_string(adCmCoinNum));
  if (engine::GameObject* coins = getCoinObject.get()) {
    tween::Tween::ScaleFrom(coins, tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "islocal", true, "time",
                                                        0.5f, "easetype", tween::EaseType::easeOutBack));
  }
}

void StageModeManager::UpdateDiamond() {
  const SaveData::Data* data = SaveData::LiveData();
  // Without live save data the labels keep their last text rather than showing a false zero.
  if (data == nullptr) return;
  for (const auto& label : shopDiamondList) toolkit::SetLabelText(label, std::to_string(data->diamondPoint));
}
