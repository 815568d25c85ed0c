// The continue offer (a ticket, or the catalogue price in diamonds or coins, for 5 more moves or
// 15 more seconds), the game over with its result panel, and leaving the stage.

#include <string>

#include "engine/Random.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StarManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// Leads a lost stage through the continue offer, either back into play or on to the game-over
// panel. ContinueAnimation and GameOverAnimation are both entered twice, first to start a banner
// tween and then as its callback, with a flag telling the two passes apart. Continue takes the
// payment and undoes the stop; OpenGameOver gives up and lets the panel open. resultFlag stays up
// while the stage is halted, and the closing methods leave by loading another scene.
bool GaugeTimed(const TimeGauge* gauge) { return gauge != nullptr && gauge->maxTime > 0; }

// Without a button the ordinary ticket is assumed, so the price and currency shown still have an
// item to go by.
BuyDiamondButton::ItemType ContinueItem(const BuyDiamondButton* button) {
  return button != nullptr ? button->itemType : BuyDiamondButton::ItemType::ContinueTicket;
}

}  // namespace

void StageModeManager::ContinueAnimation() {
  if (!continueAnimationFlag) {
    // Raised before SetTimeUp because, without a banner, SetTimeUp calls this method again at
    // once, and that call must take the second path.
    continueAnimationFlag = true;
    SetTimeUp("ContinueAnimation");
    return;
  }
  // Lowered again so that a later offer in the same stage starts with its banner too.
  continueAnimationFlag = false;
  if (ui::Sprite* banner = turnEndSprite.get()) banner->gameObject()->SetActive(false);
  MessageWindow* window = continueWindow.get();
  if (window != nullptr) window->SetText(Message1());
  if (ui::Label* no = continueNoLabel.get()) no->SetText(LocalizationCustom::Get("402", Localize::Normal));
  if (CheckEvent()) {
    if (ui::Label* once = onceLabel.get()) {
      once->gameObject()->SetActive(true);
      once->SetText(LocalizationCustom::Get("403", Localize::Normal));
    }
  }
  if (TryFlag || CreateFlag) {
    // Trial and self-made stages get no offer. Raising this flag in advance makes
    // GameOverAnimation skip its own banner and open the panel directly.
    gameOverAnimationFlag = true;
    gameOverStartFalg = true;
    GameOverAnimation();
    return;
  }
  if (window != nullptr) window->Open();
  // The special hamster window opens at most once, on top of the offer, and holds the stage with
  // Stop while it is shown.
  if (continueSpecialCatFlag && mst_catContinue && !continueSpecialCatWindowFlag) {
    continueSpecialCatWindowFlag = true;
    specialCatFlag = true;
    mst_cat = mst_catContinue;
    if (MessageWindow* cat = specialCatWindow.get()) cat->Open();
    Stop();
  }
}

// The ticket count and the price are shown in turn: with at least one ticket the count is visible,
// otherwise the price. The other labels are refreshed only while the window is open.
void StageModeManager::UpdateContinue() {
  const SaveData::Data* data = SaveData::LiveData();
  const int32_t tickets = data != nullptr ? data->continuePoint : 0;
  if (ui::Label* label = restContinueLabel.get()) {
    label->SetText(tickets > 0 ? "x" + std::to_string(tickets) : "");
    label->gameObject()->SetActive(tickets > 0);
  }
  toolkit::SetShown(diamondValueObject, tickets <= 0);
  MessageWindow* window = continueWindow.get();
  if (window == nullptr || !window->GetWindowActiveInHierarchy()) return;
  // The button text and the sprite must match what Continue grants: 15 seconds on a timed stage, 5
  // moves otherwise.
  const bool timed = GaugeTimed(timeGauge.get());
  if (ui::Label* yes = continueYesLabel.get())
    yes->SetText(LocalizationCustom::Get(timed ? "404" : "405", Localize::Button));
  if (ui::Sprite* plus = ticketPlusNumSprite.get()) plus->SetSpriteName(timed ? "tx_plus15sec" : "tx_plus5");
  toolkit::SetShown(continueSaleAnime, DiamondShop::ContinueSale.Get());
  const BuyDiamondButton::ItemType item = ContinueItem(buyContinuButton.get());
  if (ui::Sprite* currency = continuePriceSprite.get()) {
    currency->SetSpriteName(BuyDiamondButton::GetCurrencyTypeSpriteName(item));
  }
  if (ui::Label* price = continuePriceLabel.get())
    price->SetText("x" + std::to_string(BuyDiamondButton::GetPrice(item)));
}

// Nothing about the stage changes until the payment has gone through. Success lowers resultFlag,
// so a second press returns here without paying again.
void StageModeManager::Continue() {
  if (!resultFlag) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  SaveData::Data& data = save->data;
  BuyDiamondButton* button = buyContinuButton.get();
  const BuyDiamondButton::ItemType item = ContinueItem(button);
  const BuyDiamondButton::CurrencyType currency = BuyDiamondButton::GetCurrencyType(item);
  if (data.continuePoint > 0) {
    --data.continuePoint;
    save->Save();
  } else {
    // The balance is checked and the price taken in one step, and the purchase saves the change.
    const int32_t price = BuyDiamondButton::GetPrice(item);
    const int32_t balance = currency == BuyDiamondButton::CurrencyType::Coin ? data.coinNum : data.diamondPoint;
    // A missing button, a negative price or too small a balance all end in the purchase notice.
    // The offer stays open and resultFlag stays up, so the player can try again.
    if (button == nullptr || price < 0 || balance < price) {
      if (BuyCheckWindow* check = buyCheckWindow.get()) {
        check->SetCurrencyType(currency);
        if (MessageWindow* message = check->messageWindow.get()) message->SetOpenFlag(true);
      }
      return;
    }
    button->MinusPrice();
    // The ticket is spent in advance: the count goes from 0 to -1, and the one that
    // BuySccessContinueTicket adds brings it back to 0.
    --data.continuePoint;
    button->BuySccessItem();
  }

  HideTimeUp();
  if (ResultWindow* panel = resultWindow.get()) panel->InitOpenAnimation();
  BlockManager* board = blockManager.get();
  // From here the stop made by CheckGameOverCommon is taken back: stopFlag, resultFlag, the
  // board's result action and swapEndFlag. One left standing would keep part of the stage in its
  // ended state.
  if (board != nullptr) board->stopFlag = false;
  resultFlag = false;
  if (board != nullptr) {
    board->ResultAction(false);
    board->swapEndFlag = false;
  }
  ++continueCount;
  if (MessageWindow* window = continueWindow.get()) window->Close();
  // PlusScoreAnimation reads this at the end of an event stage and then goes to the result instead
  // of offering another continue.
  eventContinueFlag = true;
  if (TimeGauge* gauge = timeGauge.get(); GaugeTimed(gauge)) gauge->AddTime(15, true);
  // Sets the moves to 5 and does not add to them. A stage without a move limit is left alone, as
  // the line above leaves an untimed gauge alone.
  if (restTouchTotal > 0) SetRestTouch(5);

  const bool eventTicket = StageData::EndlessEventFlag() || WorldManager::worldMode == WorldManager::Mode::Event1;
  // Reports 2 when continueSpecialCatFlag is set, 1 when only specialCatFlag is, and 0 otherwise.
  const int32_t usage = continueSpecialCatFlag ? 2 : (specialCatFlag ? 1 : 0);
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(eventTicket ? BuyDiamondButton::Category::EventContinueTicket
                                                                       : BuyDiamondButton::Category::ContinueTicket),
                                      1, WorldManager::GetStageNumberAsServer(), restTouch(), data.continuePoint + 1,
                                      data.continuePoint, usage, 0, 0);
}

// Declining the offer in an event still leads to the clear result, so the score reached is not
// lost. Elsewhere it only raises the flag that lets GameOverAnimation run.
void StageModeManager::OpenGameOver() {
  if (MessageWindow* window = continueWindow.get()) window->Close();
  if (CheckEvent()) {
    OpenClear();
    return;
  }
  gameOverStartFalg = true;
}

// The first pass grows the banner in and returns; the tween then calls the method again to open
// the panel. Without a banner the first pass runs straight on.
void StageModeManager::GameOverAnimation() {
  if (!gameOverStartFalg) return;
  ui::Sprite* banner = gameOverSprite.get();
  if (!gameOverAnimationFlag) {
    gameOverAnimationFlag = true;
    if (ResultWindow* panel = resultWindow.get()) {
      if (ui::Sprite* retry = panel->retryLogo.get())
        retry->SetSpriteName(LocalizationCustom::Get("Sprite20", Localize::Normal));
    }
    if (banner != nullptr) {
      banner->transform().SetLocalScale(gameOverSpriteDefaultScale * 2.0f);
      banner->gameObject()->SetActive(true);
      toolkit::SetShown(continueFillter, true);
      tween::Tween::ScaleTo(banner->gameObject(),
                            tween::Options::Make("scale", gameOverSpriteDefaultScale, "time", 1.5f, "easetype",
                                                 tween::EaseType::easeOutBounce, "oncomplete", "GameOverAnimation",
                                                 "oncompletetarget", gameObject()));
      return;
    }
  }
  gameOverAnimationFlag = false;
  // Lowering both flags makes further calls return at the top, so the panel is not opened twice.
  gameOverStartFalg = false;
  if (banner != nullptr) banner->gameObject()->SetActive(false);
  OpenGameOverWindow();
}

void StageModeManager::OpenGameOverWindow() {
  resultFlag = true;
  if (BlockManager* board = blockManager.get()) board->ResultAction(true);
  board::Play(MainManager::SoundType::GameOver, false);
  HideTimeUp();
  appButtonFlag = false;
  toolkit::SetShown(appButton, false);
  ResultWindow* panel = resultWindow.get();
  // Shared by both branches below. The panel is made active with no stars before Open is called on
  // it.
  auto openPanel = [&] {
    if (panel != nullptr) {
      if (ui::Sprite* logo = panel->resultLogo.get()) logo->SetSpriteName("efect_5");
      panel->gameObject()->SetActive(true);
    }
    if (StarManager* stars = starManager.get()) stars->InitStar(0, 0);
  };
  if (TryFlag || CreateFlag) {
    openPanel();
    if (!CheckEvent()) InitRecord();
    if (panel != nullptr) panel->Open();
    if (TouchMessage* back = createResultWindowBackButton.get()) {
      // With its targets cleared the button sends no messages and only loads the scene named
      // below.
      back->sendObjects.clear();
      back->nextSceneName = TryFlag ? "CreateStage" : "StageSelect000";
    }
    if (CreateFlag) starTotal = 0;
  } else {
    if (!DiamondShop::FacebookFlag) toolkit::SetShown(facebookButton, false);
    openPanel();
    if (panel != nullptr) panel->Open();
    SaveData* save = SaveData::instance.get();
    // The failure is counted and stored at once: a kill on the result or the map keeps it.
    if (save != nullptr && RecordedWorld()) {
      ++save->data.stageGameOverTotal;
      save->Save();
    }
    // A stage ended by ClearForcing or GameOverForcing sends no result.
    if (!forcing) SendResultRecord(false, StageScore());
    // A 1 in 100 chance, drawn only when the moves are used up and the stage is one that updates.
    if (restTouch() <= 0 && !StageData::NotUpdateFlag && engine::Random::Range(0, 100) == 0) gameOverItemGet = true;
    if (!CheckEvent()) {
      StageSelectManager::ReadyWindowStartOpen = true;
      gameOver = true;
      InitRecord();
    }
  }
  SetResultEndButton(false);
  // The panel's opening leads on to the end of the result (which runs once however it is reached).
  if (panel != nullptr && panel->window) panel->window->openFinish = [this] { ShowAd(); };
}

// Leaves for the stage selection. firstClearFlag is used up on the way, so the step to the next
// stage is prepared only once; in the other cases the ready window is asked for.
void StageModeManager::Retry() {
  if (TryFlag || CreateFlag) {
    SceneManager2::Load("StageSelect000");
    return;
  }
  if (retryFlag) return;
  retryFlag = true;
  // After a game over or in an event only the old map event needs anything set. For an ordinary
  // game over OpenGameOverWindow has already asked for the ready window.
  if (gameOver || CheckEvent() || StageData::OldMapEventFlag()) {
    if (StageData::OldMapEventFlag()) {
      if (firstClearFlag) {
        firstClearFlag = false;
        StageMapManager::SetNextStageMotion();
      } else {
        StageSelectManager::ReadyWindowStartOpen = true;
      }
    }
  } else if (firstClearFlag) {
    firstClearFlag = false;
    StageMapManager::SetNextStageMotion();
  } else {
    StageSelectManager::ReadyWindowStartOpen = true;
  }
  Quill::Android::Analytics::AnalyticsManager::SendEvent("Stage", "Click", "Stage_StageSelect");
  SceneManager2::Load("StageSelect000");
}

void StageModeManager::RetrySameStage() {
  if (retryFlag) return;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // While the free timer runs, the stage can be restarted with no lives left.
  if (save->data.stageFreeTimer > 0) SaveData::StageFreePlay = true;
  if (save->data.chancePoint <= 0 && !SaveData::StageFreePlay) {
    if (BuyDiamondButton* buy = lifeBuyButton.get()) buy->OpenBuyWindow();
    return;
  }
  // Raised only after the check for lives, so a player sent to buy some can press the button
  // again.
  retryFlag = true;
  Quill::Android::Analytics::AnalyticsManager::SendEvent("Stage", "Click", "Stage_Stage");
  WorldManager::SetStageNumber(stageNo);
  SceneManager2::Load("Stage");
  StageMapManager::autoNextStageOpen = false;
  firstClearFlag = false;
}

void StageModeManager::StageBack() {
  if (firstClearFlag) {
    firstClearFlag = false;
    StageMapManager::SetNextStageMotion();
  }
  // Takes back the request OpenGameOverWindow may have made, so the map opens without the ready
  // window.
  StageSelectManager::ReadyWindowStartOpen = false;
  SceneManager2::Load("StageSelect000");
}

// Closing a window must not set the stage going again once it has ended.
void StageModeManager::StopFinishWindowClose() {
  if (!resultFlag) StopFinish();
}

void StageModeManager::StopFinishCheckWindow() {
  // A hammer in flight, a shuffle or a running skill also keeps the stage stopped here.
  if (resultFlag || hammerAnimeFlag || shuffleAnime || skillStart) return;
  StopFinish();
}

void StageModeManager::BuySccessContinueTicket() {
  if (SaveData* save = SaveData::instance.get()) {
    ++save->data.continuePoint;
    save->Save();
  }
}

void StageModeManager::BuySuccessLifePoint() {
  if (SaveData* save = SaveData::instance.get()) {
    save->data.chancePoint += 5;
    save->Save();
  }
}
