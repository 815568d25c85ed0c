// The reward pieces of the stage scene's result: the item-get window of the treasure and the
// game-over gift, the new-hamster notice, the like window of user stages, the stored-stage window
// of test plays, the rival battle's result window, the video-coin offer, the furniture and skill
// bonus particle, the special hamster's window contents, and the bindings of the star and level
// sequence.

#include "cage/CatManager.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"
#include "puzzle/stages/StarBase.h"
#include "puzzle/stages/StarManager.h"
#include "puzzle/stages/UnlockManager.h"

namespace stage_scene {

namespace {

// A window's close button.
void AddClose(MessageWindow* window, engine::Vector3 at) {
  AddButton("CloseButton", window->window.get(), window->gameObject(), "Close", at, "button_ok", 160, 60)
      ->sendObjectActivate = false;
}

void BuildNotices(StageModeManager& c, engine::GameObject* root) {
  MessageWindow* itemGet = AddWindow("ItemGetWindow", root, {420, 380});
  engine::GameObject* body = itemGet->window.get();
  c.itemGetWindow = itemGet;
  c.getItemSprite = AddSprite("Item", body, "", {0, 60, 0});
  c.getItemName = AddLabel("Name", body, {0, 140, 0});
  c.getItemNum = AddLabel("Num", body, {60, 20, 0});
  c.getPowerLabel = AddLabel("Power", body, {0, -30, 0});
  AddClose(itemGet, {0, -130, 0});

  engine::GameObject* noticeObject = Object("UnlockManager", root);
  auto* notice = noticeObject->AddComponent<UnlockManager>();
  MessageWindow* window = AddWindow("UnlockWindow", noticeObject, {420, 400});
  notice->unlockWindow = window;
  notice->unlockItemSprite = AddSprite("Icon", window->window.get(), "", {0, 60, 0});
  notice->unlockItemName = AddLabel("Title", window->window.get(), {0, 150, 0});
  notice->unlockPowerText = AddLabel("Description", window->window.get(), {0, -20, 0});
  AddClose(window, {-90, -130, 0});
  notice->okButton = window->window->FindChild("CloseButton");
  TouchMessage* cage =
      AddButton("StrokeButton", window->window.get(), noticeObject, "GoCage", {90, -130, 0}, "button_cage", 160, 60);
  notice->strokeButton = cage->gameObject();
  cage->gameObject()->SetActive(false);
  c.unlockManager = notice;
}

void BuildUserStageWindows(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* like = AddWindow("LikeWindow", root);
  like->SetText("");
  TouchMessage* yes =
      AddButton("YesButton", like->window.get(), controller, "LikePosting", {-90, -100, 0}, "button_yes");
  yes->sendObjects.front().stringParam = "YES";
  TouchMessage* no = AddButton("NoButton", like->window.get(), controller, "LikePosting", {90, -100, 0}, "button_no");
  no->sendObjects.front().stringParam = "NO";
  for (TouchMessage* button : {yes, no}) button->sendObjects.emplace_back(like->gameObject(), "Close", "");
  c.likeWindow = like;
  MessageWindow* stored = AddWindow("StageDataWindow", root);
  AddClose(stored, {0, -100, 0});
  c.stagedataWindow = stored;
}

void BuildBattleResult(StageModeManager& c, engine::GameObject* root) {
  MessageWindow* win = AddWindow("WinWindow", root, {440, 420});
  engine::GameObject* body = win->window.get();
  c.winWindow = win;
  c.winSprite = AddSprite("Win", body, "efect_4", {0, 160, 0});
  c.loseSprite = AddSprite("Lose", body, "", {0, 160, 0});
  c.winParticleObject = Object("WinParticle", body);
  c.winParticleObject->AddComponent<engine::ParticleSystem>();
  c.winEnemyNameLabel = AddLabel("EnemyName", body, {120, -60, 0});
  c.winPlayerNameLabel = AddLabel("PlayerName", body, {-120, -60, 0});
  c.winEnemyCatIcon = AddFigure("EnemyCat", body, {120, 20, 0});
  c.winPlayerCatIcon = AddFigure("PlayerCat", body, {-120, 20, 0});
  AddClose(win, {0, -150, 0});
}

void BuildVideoCoins(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller,
                     engine::GameObject* resultWindow) {
  MessageWindow* offer = AddWindow("AdCmWindow", root);
  c.adCmWindow = offer;
  c.adCmTitleLabel = AddLabel("Title", offer->window.get(), {0, 80, 0});
  c.adCmCoinLabel = AddLabel("Coins", offer->window.get(), {0, 20, 0});
  AddButton("WatchButton", offer->window.get(), controller, "PlayAdCmVideo", {-90, -100, 0}, "button_movie");
  AddClose(offer, {90, -100, 0});
  offer->closeFinishMethodList.emplace_back(controller, "AdCmWindowClose");
  TouchMessage* button =
      AddButton("AdCmButton", resultWindow, offer->gameObject(), "Open", {-80, -135, 0}, "button_movie_coin", 200, 60);
  button->sendObjectActivate = false;
  c.adCmButton = button->gameObject();
  c.adCmButton->SetActive(false);
}

}  // namespace

void BuildRewards(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  BuildNotices(c, root);
  BuildUserStageWindows(c, root, controller);
  BuildBattleResult(c, root);
  engine::GameObject* resultWindow = c.resultWindow ? c.resultWindow->window->gameObject() : root;
  BuildVideoCoins(c, root, controller, resultWindow);

  engine::GameObject* bonus = Object("BonusScoreParticle", root, {0, 160, 0});
  c.bonusScoreParticle = bonus->AddComponent<engine::ParticleSystem>();
  bonus->SetActive(false);

  // The special hamster's visit: its figure, title and description in its window.
  if (MessageWindow* special = c.specialCatWindow.get()) {
    c.specialCatIcon = AddFigure("SpecialCat", special->window.get(), {0, 40, 0});
    c.specialCatTitle = AddLabel("Title", special->window.get(), {0, 140, 0});
    c.specialCatDes = AddLabel("Description", special->window.get(), {0, -60, 0});
    AddClose(special, {0, -140, 0});
  }

  // The star and level sequence: the last new star's landing fills the level meter; the level-up
  // window's close ends the sequence.
  if (StarManager* stars = c.starManager.get()) {
    if (StarBase* flying = stars->newStarBase.get()) {
      flying->onCompleteTarget = controller;
      flying->onComplete = "EndLevelUpAnime";
      if (LevelMeter* meter = c.levelMeter.get()) flying->moveTarget = meter->gameObject();
    }
  }
  if (LevelUpManager* levelUp = c.levelUpManager.get()) {
    if (MessageWindow* window = levelUp->levelUpWindow.get()) {
      AddClose(window, {0, -140, 0});
      window->closeFinishMethodList.emplace_back(controller, "CloseLevelUpAnime");
    }
  }
}

}  // namespace stage_scene
