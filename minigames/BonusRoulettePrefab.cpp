// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// RouletteManager: rouletteButtonObject, rouletteButtonSprite, movieIcon, rewardsuccessWindow.
// NormalTweetButton: errorWindow, errorLabel; optional textLabel, input.

#include "minigames/BonusRoulettePrefab.h"

#include <string>

#include "shell/ScenePrefab.h"
#include "minigames/RouletteBoardPrefab.h"
#include "minigames/RouletteManager.h"
#include "services/ads/VidoraButton.h"
#include "services/share/NormalTweetButton.h"
#include "shell/LocalizedText.h"
#include "shell/TouchMessage.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {
namespace {

// A rewarded-video button of the roulette: a paid-out video sends `result` to the roulette and
// logs the roulette's video action; it counts towards no video gauge.
engine::GameObject* PlaceRouletteVideoButton(engine::GameObject* parent, const engine::Vector3& at,
                                             engine::GameObject* roulette, const std::string& result) {
  engine::GameObject* button = shell::MakeButton("VideoButton", parent, at, "button_video", 120, 60, nullptr, "");
  auto* video = button->AddComponent<VidoraButton>();
  video->cageHideButton = false;
  video->resultTouchMessageOnly = true;
  video->rouletteFlag = true;
  video->category = BuyDiamondWindow::Category::None;
  // The result relay takes no taps of its own: it only carries the message.
  auto* relay = shell::Place("Result", button, {})->AddComponent<TouchMessage>();
  relay->onClickFlag = false;
  relay->sendObjects.emplace_back(roulette, result, "");
  video->resultTouchMessage = relay;
  return button;
}

}  // namespace

RouletteManager* BuildBonusRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = shell::Place("RouletteManager", uiRoot, {});
  auto* roulette = root->AddComponent<RouletteManager>();

  engine::GameObject* button = shell::MakeButton("RouletteButton", uiRoot, {-shell::HubSideX(120), -115, 0},
                                                 "roulette_icon", 120, 60, root, "TouchStart");
  roulette->rouletteButtonObject = button;
  roulette->rouletteButtonSprite = button->GetComponent<ui::Sprite>();
  roulette->rouletteButtonLabel = shell::MakeSizedLabel("Label", button, {0, -40, 0}, 360, 40, 16);
  roulette->movieIcon = shell::MakeSprite("Movie", button, {24, 24, 0}, "icon_movie", 24, 24)->gameObject();

  BuildRouletteBoard(*roulette, root);
  roulette->loginWindow = shell::MakeClosablePopup("LoginWindow", root, {}, "window_frame", 400, 240);
  roulette->rewardsuccessWindow = shell::MakeClosablePopup("RewardSuccessWindow", root, {}, "window_frame", 400, 240);
  roulette->rewardsuccessWindow->SetText("");
  // While the five-hour wait runs, a video from the waiting message cuts it.
  PlaceRouletteVideoButton(shell::Panel(*roulette->loginWindow), {0, -70, 0}, root, "VidoraResult");
  // Beside the prize, while a spin is left: a tweet opens board 2, a video board 3.
  roulette->getItemWindowfirst = roulette->getItemWindow;
  engine::GameObject* prize = shell::Panel(*roulette->getItemWindow);
  engine::GameObject* tweet =
      shell::MakeButton("TweetButton", prize, {-130, -100, 0}, "button_tweet", 120, 60, nullptr, "");
  // Posted through Twitter only; once it is, the roulette hears "TwitterSuccsess". Without the
  // app the player is told so and no board opens.
  auto* share = tweet->AddComponent<NormalTweetButton>();
  share->InputFlag = false;
  share->twitterOnly = true;
  share->target = root;
  share->methodName = "TwitterSuccsess";
  share->text = LocalizedText("329") + "\n\n#tuftmoor_game";
  MessageWindow* missing = shell::MakeClosablePopup("TweetErrorWindow", root, {}, "window_frame", 400, 240);
  share->errorWindow = missing;
  share->errorLabel = missing->textMesh;
  roulette->extraBoardButtonList.push_back(tweet);
  roulette->extraBoardButtonList.push_back(PlaceRouletteVideoButton(prize, {130, -100, 0}, root, "ReVideoSuccsess"));
  return roulette;
}

}  // namespace minigames
