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

namespace stages {

namespace {

// A window's close button.
void AddClose(MessageWindow* window, engine::Vector3 at) {
  // The button hangs in the window's body but sends to the object of the MessageWindow itself,
  // which is the one that takes "Close". BuildNotices later finds the button by this name.
  shell::MakeTapButton("CloseButton", window->window.get(), at, "button_ok", 160, 60, window->gameObject(), "Close")
      ->sendObjectActivate = false;
}

// Two separate popups. The parts of the first are stored in the controller, which fills them
// itself; the second is handed to an UnlockManager, and the controller keeps just that manager.
void BuildNotices(StageModeManager& c, engine::GameObject* root) {
  MessageWindow* itemGet = shell::MakeMessagePopup("ItemGetWindow", root, {}, "window_message", 420, 380);
  engine::GameObject* body = itemGet->window.get();
  c.itemGetWindow = itemGet;
  c.getItemSprite = shell::MakeSprite("Item", body, {0, 60, 0}, "", 100, 100);
  c.getItemName = shell::MakeLabel("Name", body, {0, 140, 0}, shell::kLabelFontSize);
  c.getItemNum = shell::MakeLabel("Num", body, {60, 20, 0}, shell::kLabelFontSize);
  c.getPowerLabel = shell::MakeLabel("Power", body, {0, -30, 0}, shell::kLabelFontSize);
  AddClose(itemGet, {0, -130, 0});

  // The manager's object is the parent of its window, not the window itself: the cage button sends
  // "GoCage" here, while the close button sends to the window below it.
  engine::GameObject* noticeObject = shell::Place("UnlockManager", root, {});
  auto* notice = noticeObject->AddComponent<UnlockManager>();
  MessageWindow* window = shell::MakeMessagePopup("UnlockWindow", noticeObject, {}, "window_message", 420, 400);
  notice->unlockWindow = window;
  notice->unlockItemSprite = shell::MakeSprite("Icon", window->window.get(), {0, 60, 0}, "", 100, 100);
  notice->unlockItemName = shell::MakeLabel("Title", window->window.get(), {0, 150, 0}, shell::kLabelFontSize);
  notice->unlockPowerText = shell::MakeLabel("Description", window->window.get(), {0, -20, 0}, shell::kLabelFontSize);
  AddClose(window, {-90, -130, 0});
  // Looked up by name because AddClose returns nothing, so this line must stay after the AddClose
  // call for this window.
  notice->okButton = window->window->FindChild("CloseButton");
  TouchMessage* cage = shell::MakeTapButton("StrokeButton", window->window.get(), {90, -130, 0}, "button_cage", 160, 60,
                                            noticeObject, "GoCage");
  notice->strokeButton = cage->gameObject();
  // Starts hidden, and the kept pointer lets the manager show it. Its place is reserved: the two
  // 160-wide buttons are centred at -90 and 90, which leaves 20 units between them.
  cage->gameObject()->SetActive(false);
  c.unlockManager = notice;
}

void BuildUserStageWindows(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* like = shell::MakeMessagePopup("LikeWindow", root, {}, "window_message", 420, 300);
  like->SetText("");
  TouchMessage* yes = shell::MakeTapButton("YesButton", like->window.get(), {-90, -100, 0}, "button_yes", 160, 60,
                                           controller, "LikePosting");
  // Both buttons call the same LikePosting, so this parameter is all that tells the answers apart.
  // It is written to the first receiver, the controller entry MakeTapButton has just made, and
  // must be set on that one rather than on the window's entry added below.
  yes->sendObjects.front().stringParam = "YES";
  TouchMessage* no = shell::MakeTapButton("NoButton", like->window.get(), {90, -100, 0}, "button_no", 160, 60,
                                          controller, "LikePosting");
  no->sendObjects.front().stringParam = "NO";
  // A second receiver behind the controller's, so that one tap both gives the answer and closes
  // the window. It carries no answer.
  for (TouchMessage* button : {yes, no}) button->sendObjects.emplace_back(like->gameObject(), "Close", "");
  c.likeWindow = like;
  MessageWindow* stored = shell::MakeMessagePopup("StageDataWindow", root, {}, "window_message", 420, 300);
  AddClose(stored, {0, -100, 0});
  c.stagedataWindow = stored;
}

// The player stands on the left at -120 and the enemy on the right at 120, each name 80 units
// below its figure. The win and lose pictures share one spot, so they would overlap if both were
// shown.
void BuildBattleResult(StageModeManager& c, engine::GameObject* root) {
  MessageWindow* win = shell::MakeMessagePopup("WinWindow", root, {}, "window_message", 440, 420);
  engine::GameObject* body = win->window.get();
  c.winWindow = win;
  c.winSprite = shell::MakeSprite("Win", body, {0, 160, 0}, "efect_4", 100, 100);
  c.loseSprite = shell::MakeSprite("Lose", body, {0, 160, 0}, "", 100, 100);
  c.winParticleObject = shell::Place("WinParticle", body, {});
  c.winParticleObject->AddComponent<engine::ParticleSystem>();
  c.winEnemyNameLabel = shell::MakeLabel("EnemyName", body, {120, -60, 0}, shell::kLabelFontSize);
  c.winPlayerNameLabel = shell::MakeLabel("PlayerName", body, {-120, -60, 0}, shell::kLabelFontSize);
  c.winEnemyCatIcon = AddFigure("EnemyCat", body, {120, 20, 0});
  c.winPlayerCatIcon = AddFigure("PlayerCat", body, {-120, 20, 0});
  AddClose(win, {0, -150, 0});
}

// The way through the offer: the button in the result window sends "Open" to the popup, the watch
// button asks the controller to play the video, and the close button shuts the popup. The watch
// button is wired to the controller alone, so its tap does not send the window a "Close".
void BuildVideoCoins(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller,
                     engine::GameObject* resultWindow) {
  MessageWindow* offer = shell::MakeMessagePopup("AdCmWindow", root, {}, "window_message", 420, 300);
  c.adCmWindow = offer;
  c.adCmTitleLabel = shell::MakeLabel("Title", offer->window.get(), {0, 80, 0}, shell::kLabelFontSize);
  c.adCmCoinLabel = shell::MakeLabel("Coins", offer->window.get(), {0, 20, 0}, shell::kLabelFontSize);
  shell::MakeTapButton("WatchButton", offer->window.get(), {-90, -100, 0}, "button_movie", 160, 60, controller,
                       "PlayAdCmVideo");
  AddClose(offer, {90, -100, 0});
  // The close button talks only to the window, so this entry is how the controller learns that the
  // offer has closed.
  offer->closeFinishMethodList.emplace_back(controller, "AdCmWindowClose");
  TouchMessage* button = shell::MakeTapButton("AdCmButton", resultWindow, {-80, -135, 0}, "button_movie_coin", 200, 60,
                                              offer->gameObject(), "Open");
  button->sendObjectActivate = false;
  c.adCmButton = button->gameObject();
  // Hidden from the start; the pointer in the controller is what lets the offer be shown later.
  c.adCmButton->SetActive(false);
}

}  // namespace

// Run this after the result window, the special hamster's window, the star manager, the level
// meter and the level-up manager have been stored in the controller. Those are read here, not
// built, and a missing one is passed over without an error, leaving its pieces or bindings out.
void BuildRewards(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  BuildNotices(c, root);
  BuildUserStageWindows(c, root, controller);
  BuildBattleResult(c, root);
  // Without a result window the video button hangs on the scene root at the same offset. When
  // there is one, its inner window must already be set, as it is used unchecked.
  engine::GameObject* resultWindow = c.resultWindow ? c.resultWindow->window->gameObject() : root;
  BuildVideoCoins(c, root, controller, resultWindow);

  engine::GameObject* bonus = shell::Place("BonusScoreParticle", root, {0, 160, 0});
  c.bonusScoreParticle = bonus->AddComponent<engine::ParticleSystem>();
  // The component is stored before its object is switched off, so the controller can reach the
  // particle while it is inactive.
  bonus->SetActive(false);

  // The special hamster's visit: its figure, title and description in its window.
  if (MessageWindow* special = c.specialCatWindow.get()) {
    c.specialCatIcon = AddFigure("SpecialCat", special->window.get(), {0, 40, 0});
    c.specialCatTitle = shell::MakeLabel("Title", special->window.get(), {0, 140, 0}, shell::kLabelFontSize);
    c.specialCatDes = shell::MakeLabel("Description", special->window.get(), {0, -60, 0}, shell::kLabelFontSize);
    AddClose(special, {0, -140, 0});
  }

  // The star and level sequence: the last new star's landing fills the level meter; the level-up
  // window's close ends the sequence.
  if (StarManager* stars = c.starManager.get()) {
    if (StarBase* flying = stars->newStarBase.get()) {
      flying->onCompleteTarget = controller;
      flying->onComplete = "EndLevelUpAnime";
      // Only the flight's target depends on the meter. Without one the target stays as it was, and
      // the completion call to the controller is still bound.
      if (LevelMeter* meter = c.levelMeter.get()) flying->moveTarget = meter->gameObject();
    }
  }
  if (LevelUpManager* levelUp = c.levelUpManager.get()) {
    if (MessageWindow* window = levelUp->levelUpWindow.get()) {
      AddClose(window, {0, -140, 0});
      // The close button addresses the window, and the window's list passes the close on to the
      // controller.
      window->closeFinishMethodList.emplace_back(controller, "CloseLevelUpAnime");
    }
  }
}

}  // namespace stages
