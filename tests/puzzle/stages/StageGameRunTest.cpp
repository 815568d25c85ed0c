// Stages in the whole game against the local server: a life spent from the map's ready window,
// swaps dragged across cells, the result stored on disk and posted, a continue paid in diamonds,
// a retry, the back key, a diamond pack bought from the footer's store and coins from its coin shop.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>

#include "app/ScreenPoint.h"
#include "device/MobileAds.h"
#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "engine/sql/Connection.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveRows.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "server/UserStatusRoutes.h"
#include "services/DiamondShopItem.h"
#include "services/share/StageShareButton.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "toolkit/device/Global.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MessageWindow.h"
#include "shell/SceneManager2.h"
#include "tests/support/GameRun.h"
#include "tests/support/StageLookup.h"
#include "tests/support/StagePlay.h"
#include "tests/support/WalkIn.h"
#include "tween/Tween.h"
#include "ui/events/UICamera.h"

namespace {

using testsupport::GameRun;
using Index = SaveData::tbl_data_int_index;
using testsupport::Stage;
using testsupport::TopPackRow;
using testsupport::WindowStands;

class StageGameRun : public ::testing::Test {
 protected:
  StageGameRun() = default;
  explicit StageGameRun(GameRun::Options options) : game(std::move(options)) {}

  // From the title to the map, the current stage's ready window and its play button, until the
  // stage has started.
  void EnterStageFromTheMap() {
    if (game.ActiveScene().empty()) {
      ASSERT_TRUE(game.Start());
      ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
    }
    if (game.ActiveScene() != "StageSelect000") SceneManager2::Load("StageSelect000");
    ASSERT_TRUE(game.RunUntilScene("StageSelect000")) << game.ActiveScene();
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(game.StepUntil([] { return StageMapManager::stageSelectManager != nullptr; }));
    StageSelectManager& select = *StageMapManager::stageSelectManager;
    if (!game.StepUntil([&] { return WindowStands(select.readyWindow.get()); }, 120)) {
      ASSERT_TRUE(game.StepUntil([&] { return select.targetStageIcon.get() != nullptr; }));
      const engine::Camera* camera = engine::GameObject::Find("MapCamera")->GetComponent<engine::Camera>();
      game.Tap(camera->WorldToScreenPoint(select.targetStageIcon->transform().position()).xy());
      ASSERT_TRUE(game.StepUntil([&] { return WindowStands(select.readyWindow.get()); }, 600));
    }
    lives = SaveData::instance->data.chancePoint;
    ASSERT_TRUE(game.TapObject(*select.playButton));
    ASSERT_TRUE(game.RunUntilScene("Stage", 900)) << game.ActiveScene();
    ASSERT_TRUE(game.StepUntil([] { return Stage() != nullptr; }));
  }

  bool PlayUntil(const std::function<bool(StageModeManager&)>& done) { return testsupport::PlayUntil(game, done); }

  // A time bomb's penalty takes all moves but one; the last is the topmost swap that stands, far
  // from the goal, and the stage offers its continue.
  void LoseOnTheLastMove() {
    ASSERT_TRUE(game.StepUntil([] { return StageAutoPlayer::WaitsForMove(*Stage()); }));
    StageModeManager& stage = *Stage();
    stage.RestTouchDamage(std::to_string(stage.restTouch() - 1));
    BlockManager& board = *stage.blockManager;
    // The first lesson lets only its hinted pair be grabbed.
    const auto stands = [&board](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      return StageAutoPlayer::Grabbable(board.Cell(x1, y1)) && StageAutoPlayer::Grabbable(board.Cell(x2, y2)) &&
             board.SwapSuccess(board.Cell(x1, y1), board.Cell(x2, y2));
    };
    bool dragged = false;
    for (int32_t y = 0; y < board.blockTotalY && !dragged; ++y) {
      for (int32_t x = 0; x < board.blockTotalX && !dragged; ++x) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (dragged || !stands(x, y, x + dx, y + dy)) continue;
          game.session().inputs().Drag(game.session().frame() + 1, StageAutoPlayer::ScreenOf(board, x, y),
                                       StageAutoPlayer::ScreenOf(board, x + dx, y + dy), 1);
          dragged = true;
        }
      }
    }
    ASSERT_TRUE(dragged);
    ASSERT_TRUE(game.StepUntil([&] { return ContinueOffered(); }, 900));
  }

  std::vector<server::RequestJournal::Entry> Posts(const std::string& path) const {
    std::vector<server::RequestJournal::Entry> found;
    for (auto& entry : game.ServerRequests()) {
      if (entry.path == path) found.push_back(entry);
    }
    return found;
  }

  std::optional<int64_t> StarsOnDisk(int32_t stage) const {
    engine::sql::Connection db;
    if (!db.Open(game.SaveDatabaseFile())) return std::nullopt;
    const auto row = db.QueryFirst<Tbl_Stage>("SELECT * FROM Tbl_Stage WHERE Game_Mode = 0 AND Stage_Id = ?", stage);
    if (!row || !row.found) return std::nullopt;
    return row.value.Stage_Data;
  }

  bool ContinueOffered() {
    StageModeManager* stage = Stage();
    return stage != nullptr && WindowStands(stage->continueWindow.get()) && !stage->continueAnimationFlag;
  }

  GameRun game;
  int32_t lives = 0;
};

TEST_F(StageGameRun, AClearFromTheMapStoresItsStarsPaysCoinsGivesTheLifeBackAndPostsItsRecord) {
  EnterStageFromTheMap();
  ASSERT_EQ(Stage()->stageNo, 1);
  EXPECT_EQ(SaveData::instance->data.chancePoint, lives - 1);  // the stage spends the life
  EXPECT_EQ(game.SaveInt(Index::chancePoint), lives - 1);      // and saves it at once
  const int64_t coins = SaveData::instance->data.coinNum;
  ASSERT_TRUE(PlayUntil([](StageModeManager& s) { return s.endFlag; }));
  StageModeManager& stage = *Stage();
  ASSERT_FALSE(stage.gameOver);
  ASSERT_GE(stage.starTotal, 1);
  EXPECT_EQ(StarsOnDisk(1), stage.starTotal);
  EXPECT_EQ(SaveData::instance->data.chancePoint, lives);  // the first clear of the newest stage
  EXPECT_EQ(game.SaveInt(Index::chancePoint), lives);
  EXPECT_GT(stage.coinNum, 0);
  EXPECT_EQ(game.SaveInt(Index::coinNum), coins + stage.coinNum);

  ASSERT_TRUE(game.StepUntil([&] { return !Posts("/history/insertUserAction2_2").empty(); }));
  const auto record = Posts("/history/insertUserAction2_2").back();
  EXPECT_EQ(record.Field("action_category"), "4");
  EXPECT_EQ(record.Field("action_state01"), "1");
  EXPECT_EQ(record.Field("action_state02"), std::to_string(stage.starTotal));
  EXPECT_EQ(record.Field("user_state03"), std::to_string(stage.StageScore()));
  ASSERT_TRUE(game.StepUntil([&] { return !Posts("/battle/updateUserScore2").empty(); }));

  // The result's back button leads to the map, which offers stage 2.
  ASSERT_TRUE(game.StepUntil([] {
    return engine::GameObject::Find("UI Root/ResultWindow/Window/BackButton") != nullptr &&
           engine::GameObject::Find("UI Root/ResultWindow/Window/BackButton")->activeInHierarchy();
  }));
  ASSERT_TRUE(game.TapObject("UI Root/ResultWindow/Window/BackButton"));
  ASSERT_TRUE(game.RunUntilScene("StageSelect000", 900));
  EXPECT_EQ(WorldManager::GetStageNumber(), 2);
}

// The stage start hands its hidden share button the text naming the stage; the result, once it
// shows, takes the taps beside its buttons, so the pause button under it opens no menu.
TEST_F(StageGameRun, TheShareTextNamesTheStageAndTheResultTakesTheTapsBesideIt) {
  EnterStageFromTheMap();
  const auto* share = Stage()->stageShareButton->GetComponent<StageShareButton>();
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->bodyText, LocalizedText("411") + "1" + LocalizedText("413"));
  EXPECT_EQ(share->stageNo, 1);
  ASSERT_TRUE(PlayUntil([](StageModeManager& s) { return s.allEndDone; }));
  const engine::GameObject* hit = ui::UICamera::Raycast(*app::ScreenPointOf("UI Root/PauseButton"));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "PopupBlocker");
}

// After a first clear the result's left button is the next-stage button: it leaves for the map,
// which moves on to stage 2 and offers it, and no life is spent on the way.
TEST_F(StageGameRun, TheNextStageButtonOfAFirstClearLeadsToTheNextStagesReadyWindow) {
  EnterStageFromTheMap();
  ASSERT_TRUE(PlayUntil([](StageModeManager& s) { return s.allEndDone; }));
  ASSERT_FALSE(Stage()->gameOver);
  EXPECT_EQ(Stage()->resultWindow->retryLogo->spriteName(),
            LocalizationCustom::Get("Sprite23", LocalizationCustom::LocalizeType::Normal));
  ASSERT_TRUE(game.TapObject("UI Root/ResultWindow/Window/RetryButton"));
  ASSERT_TRUE(game.RunUntilScene("StageSelect000", 900)) << game.ActiveScene();
  EXPECT_EQ(SaveData::instance->data.chancePoint, lives);  // spent on stage 1, given back at its first clear
  ASSERT_TRUE(game.StepUntil([] { return StageMapManager::stageSelectManager != nullptr; }));
  StageSelectManager& select = *StageMapManager::stageSelectManager;
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(select.readyWindow.get()); }, 900));
  EXPECT_EQ(WorldManager::GetStageNumber(), 2);
}

TEST_F(StageGameRun, AGameOverIsContinuedForDiamondsThenRefusedAndRetriedForAnotherLife) {
  EnterStageFromTheMap();
  SaveData::instance->data.diamondPoint = 100;
  SaveData::instance->data.continuePoint = 0;
  LoseOnTheLastMove();

  ASSERT_TRUE(game.TapObject("UI Root/ContinueWindow/Panel/YesButton"));
  ASSERT_TRUE(game.StepUntil([] { return Stage()->continueCount == 1; }));
  StageModeManager& stage = *Stage();
  EXPECT_EQ(stage.restTouch(), 5);
  EXPECT_FALSE(stage.resultFlag);
  EXPECT_LT(SaveData::instance->data.diamondPoint, 100);
  EXPECT_EQ(game.SaveInt(Index::diamondPoint), SaveData::instance->data.diamondPoint);  // paid and saved at once
  // The purchase logs the diamonds it took; the continue logs itself as item 1 of category 3.
  server::RequestJournal::Entry continued;
  ASSERT_TRUE(game.StepUntil([&] {
    for (const auto& entry : Posts("/history/insertUserItems")) {
      if (entry.Field("item_category") == "3" && entry.Field("item_id") == "1") continued = entry;
    }
    return !continued.path.empty();
  }));
  EXPECT_EQ(continued.Field("coin_type"), "1");  // the field carries the stage number
  EXPECT_EQ(continued.Field("user_state01"), "5");
  EXPECT_EQ(continued.Field("user_state02"), "1");

  // The second game over is refused: the game-over result, then a retry for another life. The
  // result ends once, by the panel's opening: no star and level sequence, no second interstitial,
  // and the result sequence of a clear never counts as ended (so no last-stage window).
  LoseOnTheLastMove();
  Stage()->adDispStage = 1;
  game.log.Clear();
  ASSERT_TRUE(game.TapObject("UI Root/ContinueWindow/Panel/NoButton"));
  ASSERT_TRUE(game.StepUntil([] { return Stage()->allEndDone; }, 1800));
  game.Step(120);  // the record's count-up ends after the panel has opened
  EXPECT_TRUE(Stage()->gameOver);
  EXPECT_FALSE(Stage()->endFlag);
  EXPECT_EQ(game.log.Count(engine::LogType::Log, "ShowAd"), 1);
  EXPECT_FALSE(Stage()->lastStageClearWindow->openFlag());
  EXPECT_TRUE(StageSelectManager::ReadyWindowStartOpen);  // the map offers the stage again
  EXPECT_EQ(SaveData::instance->data.stageGameOverTotal, 1);
  EXPECT_EQ(game.SaveInt(Index::stageGameOverTotal), 1);  // stored with the game over: a kill keeps it
  server::RequestJournal::Entry lost;
  ASSERT_TRUE(game.StepUntil([&] {
    for (const auto& entry : Posts("/history/insertUserAction2_2")) {
      if (entry.Field("action_category") == "5") lost = entry;
    }
    return !lost.path.empty();
  }));
  EXPECT_EQ(lost.Field("action_state02"), "0");  // no stars
  // The stage was entered right after the first start: its result and item posts waited for the
  // device id the first status reply issued.
  for (const char* path : {"/history/insertUserAction2_2", "/history/insertUserItems"}) {
    for (const auto& entry : Posts(path)) EXPECT_NE(entry.Field("device_id"), "") << path;
  }
  EXPECT_FALSE(StarsOnDisk(1).has_value());
  const int32_t before = SaveData::instance->data.chancePoint;
  engine::GameObject* oldController = Stage()->gameObject();
  ASSERT_TRUE(game.StepUntil([] {
    return engine::GameObject::Find("UI Root/ResultWindow/Window/RetryButton") != nullptr &&
           engine::GameObject::Find("UI Root/ResultWindow/Window/RetryButton")->activeInHierarchy();
  }));
  // With no life left, "play again" sells lives and stays.
  SaveData::instance->data.chancePoint = 0;
  ASSERT_TRUE(game.TapObject("UI Root/ResultWindow/Window/RetryButton"));
  auto* purchase = engine::GameObject::Find("UI Root/BuyDiamondWindow")->GetComponent<BuyDiamondWindow>();
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(purchase->window.get()); }, 120));
  EXPECT_EQ(purchase->itemType, BuyDiamondButton::ItemType::LifeUp);
  EXPECT_EQ(game.ActiveScene(), "Stage");
  // Its "No" lies over the result's back button: the tap closes the window and reaches nothing behind.
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/Panel/No"));
  ASSERT_TRUE(game.StepUntil([&] { return !purchase->window->GetWindowActiveInHierarchy(); }, 120));
  game.Step(30);
  EXPECT_EQ(game.ActiveScene(), "Stage");
  SaveData::instance->data.chancePoint = before;
  ASSERT_TRUE(game.TapObject("UI Root/ResultWindow/Window/RetryButton"));
  game.TapObject("UI Root/ResultWindow/Window/RetryButton");  // a second press while it leaves does nothing
  ASSERT_TRUE(game.StepUntil([&] { return Stage() != nullptr && Stage()->gameObject() != oldController; }, 900));
  EXPECT_EQ(Stage()->stageNo, 1);
  EXPECT_EQ(SaveData::instance->data.chancePoint, before - 1);
  EXPECT_EQ(Stage()->continueCount, 0);
}

// From the ad stage on (a remote setting), the end of a stage plays the interstitial loaded when it
// started, and the stage ends once the ad has opened.
TEST_F(StageGameRun, FromTheAdStageOnTheEndOfAStagePlaysTheInterstitialLoadedAtItsStart) {
  EnterStageFromTheMap();
  // The stage read the server's ad stage (the tenth) when it started; as if it were the first.
  Stage()->adDispStage = 1;
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 1);
  ASSERT_TRUE(PlayUntil([](StageModeManager& s) { return s.endFlag; }));
  ASSERT_TRUE(game.StepUntil([] { return device::MobileAds::log().Count("ShowInterstitial") == 1; }, 120));
  EXPECT_FALSE(Stage()->allEndDone);
  ASSERT_TRUE(game.StepUntil([] { return Stage()->allEndDone; }, 300));
  EXPECT_EQ(device::MobileAds::log().Count("Opened"), 1);
}

TEST_F(StageGameRun, TheBackKeyMidStagePausesAndResumesPlay) {
  EnterStageFromTheMap();
  ASSERT_TRUE(game.StepUntil([] { return StageAutoPlayer::WaitsForMove(*Stage()); }));
  const int32_t moves = Stage()->restTouch();
  game.Key(engine::KeyCode::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowStands(Stage()->menuWindow.get()); }, 120));
  EXPECT_TRUE(Stage()->blockManager->stopFlag);
  game.Key(engine::KeyCode::Escape);
  ASSERT_TRUE(game.StepUntil([] { return !Stage()->menuWindow->openFlag() && !Stage()->blockManager->stopFlag; }, 120));
  ASSERT_TRUE(PlayUntil([&](StageModeManager& s) { return s.restTouch() < moves; }));
  EXPECT_EQ(game.ActiveScene(), "Stage");
}

TEST_F(StageGameRun, TheFootersDiamondButtonOpensTheStoreWhoseRowBuysItsPack) {
  EnterStageFromTheMap();
  ASSERT_TRUE(game.StepUntil([] { return StageAutoPlayer::WaitsForMove(*Stage()); }));
  DiamondShop& store = *Stage()->diamondShopWindow;
  // The first stage's lesson hides the item footer; later stages show it.
  Stage()->footerItem->SetActive(true);
  ASSERT_TRUE(game.TapObject("UI Root/ItemFooter/DiamondShopButton"));
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(store.messageWindow.get()); }, 600));
  DiamondShopItem* top = TopPackRow(store);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->buyButtonController->productIdentifier, "diamond1");
  EXPECT_TRUE(Stage()->blockManager->stopFlag) << "play waits while the player shops";
  const int32_t diamonds = SaveData::instance->data.diamondPoint;
  // A tap on the row beside its buy button buys nothing; the buy button shows the phone's purchase
  // sheet, and the pack comes once the player confirms it there.
  ASSERT_TRUE(game.TapObject(*top->itemSprite->gameObject()));
  game.StepUntilNetworkQuiet();
  EXPECT_TRUE(device::PurchaseService::purchaseSheet().empty());
  EXPECT_EQ(SaveData::instance->data.diamondPoint, diamonds);
  ASSERT_TRUE(game.TapObject(*top->gameObject()->FindChild("BuyButton")));
  ASSERT_TRUE(game.StepUntil([] { return device::PurchaseService::purchaseSheet() == "diamond1"; }, 600));
  game.Step(30);
  EXPECT_EQ(SaveData::instance->data.diamondPoint, diamonds);
  ASSERT_TRUE(device::PurchaseService::ConfirmPurchaseSheet());
  EXPECT_TRUE(game.StepUntil([&] { return SaveData::instance->data.diamondPoint == diamonds + 10; }, 900));
  EXPECT_EQ(game.SaveInt(Index::diamondPoint), diamonds + 10);
  store.messageWindow->Close();
  EXPECT_TRUE(game.StepUntil([] { return !Stage()->blockManager->stopFlag; }, 120));
}

TEST_F(StageGameRun, TheFootersCoinButtonOpensTheCoinShopWhoseShortageLeadsToTheStoreAndBack) {
  EnterStageFromTheMap();
  ASSERT_TRUE(game.StepUntil([] { return StageAutoPlayer::WaitsForMove(*Stage()); }));
  Stage()->footerItem->SetActive(true);  // hidden by the first stage's lesson
  MessageWindow& window = *Stage()->coinShopWindow;
  CoinShop& shop = *window.GetComponent<CoinShop>();
  DiamondShop& store = *Stage()->diamondShopWindow;
  SaveData::Data& data = SaveData::instance->data;
  ASSERT_EQ(data.diamondPoint, 0) << "a new player";
  const int32_t coins = data.coinNum;
  ASSERT_TRUE(game.TapObject("UI Root/ItemFooter/CoinShopButton"));
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(&window); }, 120));
  EXPECT_TRUE(Stage()->blockManager->stopFlag) << "play waits while the player shops";
  // One row per pack of the server's list, each selling its coins for its diamonds.
  engine::GameObject* panel = window.window.get();
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(panel->FindChild("CoinShopItem_" + std::to_string(i))->activeSelf()) << i;
  engine::GameObject* first = panel->FindChild("CoinShopItem_1");
  EXPECT_EQ(first->GetComponent<DiamondShopItem>()->addNumLabel->text(), "x1000");
  EXPECT_EQ(first->GetComponent<DiamondShopItem>()->velueLabel->text(), "10");

  // Short of diamonds, the shop's dialog opens in front; its shop button opens the store over both.
  ASSERT_TRUE(game.TapObject(*first->FindChild("BuyButton")));
  MessageWindow& dialog = *shop.buyCheckWindow->messageWindow;
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(&dialog); }, 120));
  EXPECT_EQ(data.coinNum, coins);
  ASSERT_TRUE(game.TapObject(*shop.buyCheckWindow->yesButton));
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(store.messageWindow.get()); }, 600));
  DiamondShopItem* top = TopPackRow(store);
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(game.TapObject(*top->gameObject()->FindChild("BuyButton")));
  ASSERT_TRUE(game.StepUntil([] { return device::PurchaseService::ConfirmPurchaseSheet(); }, 600));
  ASSERT_TRUE(game.StepUntil([&] { return data.diamondPoint == 10; }, 900));
  // Back through the store's and the dialog's close buttons: play still waits for the coin shop.
  ASSERT_TRUE(game.TapObject(*store.messageWindow->window->FindChild("CloseButton")));
  ASSERT_TRUE(game.StepUntil([&] { return !store.messageWindow->GetWindowActiveInHierarchy(); }, 120));
  ASSERT_TRUE(game.TapObject(*dialog.window->FindChild("Close")));
  ASSERT_TRUE(game.StepUntil([&] { return !dialog.GetWindowActiveInHierarchy(); }, 120));
  EXPECT_TRUE(Stage()->blockManager->stopFlag);

  // Now the exchange goes through: the diamonds become coins and the success popup says so.
  ASSERT_TRUE(game.TapObject(*first->FindChild("BuyButton")));
  EXPECT_EQ(data.diamondPoint, 0);
  EXPECT_EQ(data.coinNum, coins + 1000);
  MessageWindow& success = *shop.buySuccessWindow;
  ASSERT_TRUE(game.StepUntil([&] { return WindowStands(&success); }, 120));
  EXPECT_EQ(success.text(), LocalizationCustom::Get("638", LocalizationCustom::LocalizeType::Normal));
  ASSERT_TRUE(game.TapObject(*success.window->FindChild("OkButton")));
  ASSERT_TRUE(game.StepUntil([&] { return !success.GetWindowActiveInHierarchy(); }, 120));
  ASSERT_TRUE(game.TapObject(*panel->FindChild("CloseButton")));
  EXPECT_TRUE(game.StepUntil([] { return !Stage()->blockManager->stopFlag; }, 120)) << "play goes on";
}

// A fresh install whose status uploads are answered with a maintenance notice (no device id)
// until the server takes them again: the stage is played before the device id is known.
class StageBeforeTheDeviceId : public StageGameRun {
 protected:
  StageBeforeTheDeviceId() : StageGameRun(WithheldStatus(this)) {}

  static GameRun::Options WithheldStatus(StageBeforeTheDeviceId* self) {
    GameRun::Options options;
    options.routes.emplace_back("/user/updateUserStatus", [self](const server::Request& request) {
      if (self->withheld) return server::Reply::Json({{"eof", true}, {"error", "maintenance"}});
      return self->statusRoutes.Dispatch(request);
    });
    return options;
  }

  std::atomic<bool> withheld = true;
  server::RouteTable statusRoutes;  // the server's own status paths, once it has started
};

TEST_F(StageBeforeTheDeviceId, ItsResultAndScorePostsWaitForTheIdAndGoOutWithIt) {
  ASSERT_TRUE(game.Start());
  server::UserStatusRoutes::Add(statusRoutes, game.server()->database());
  EnterStageFromTheMap();
  ASSERT_TRUE(PlayUntil([](StageModeManager& s) { return s.endFlag; }));
  ASSERT_TRUE(game.StepUntil([] { return Stage()->allEndDone; }, 1800));
  game.StepUntilNetworkQuiet();
  ASSERT_EQ(Global::deviceId, "");
  // Without the id only reads and the status upload itself went out: no post that stores a
  // result, a score or an item.
  const auto playPaths = {"/history/insertUserAction2_2", "/history/insertUserAction2", "/battle/updateUserScore2"};
  for (const char* path : playPaths) EXPECT_TRUE(Posts(path).empty()) << path;
  for (const auto& entry : game.ServerRequests()) {
    const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
    if (entry.path == "/user/updateUserStatus" || !(name.starts_with("insert") || name.starts_with("update"))) continue;
    EXPECT_NE(entry.Field("device_id"), "") << entry.path;
  }

  // The server takes the status again: the next upload (the app sent to the background) issues
  // the id, and the waiting posts go out with it.
  withheld = false;
  game.Pause();
  game.Resume();
  ASSERT_TRUE(game.StepUntil([] { return !Global::deviceId.empty(); }));
  for (const char* path : playPaths) {
    ASSERT_TRUE(game.StepUntil([&] { return !Posts(path).empty(); })) << path;
    for (const auto& entry : Posts(path)) EXPECT_EQ(entry.Field("device_id"), Global::deviceId) << path;
  }
}

}  // namespace
