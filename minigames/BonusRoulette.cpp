#include "minigames/BonusRoulette.h"

#include <string>

#include "minigames/MinigameWidgets.h"
#include "minigames/RouletteBoardScreen.h"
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
engine::GameObject* RouletteVideoButton(engine::GameObject* parent, const engine::Vector3& at,
                                        engine::GameObject* roulette, const std::string& result) {
  engine::GameObject* button = MakeButton(parent, "VideoButton", at, "button_video", nullptr, "");
  auto* video = button->AddComponent<VidoraButton>();
  video->cageHideButton = false;
  video->resultTouchMessageOnly = true;
  video->rouletteFlag = true;
  video->category = BuyDiamondWindow::Category::None;
  // The result relay takes no taps of its own: it only carries the message.
  auto* relay = Place(button, "Result")->AddComponent<TouchMessage>();
  relay->onClickFlag = false;
  relay->sendObjects.emplace_back(roulette, result, "");
  video->resultTouchMessage = relay;
  return button;
}

}  // namespace

RouletteManager* BuildBonusRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = Place(uiRoot, "RouletteManager");
  auto* roulette = root->AddComponent<RouletteManager>();

  engine::GameObject* button =
      MakeButton(uiRoot, "RouletteButton", {-200, -115, 0}, "roulette_icon", root, "TouchStart");
  roulette->rouletteButtonObject = button;
  roulette->rouletteButtonSprite = button->GetComponent<ui::Sprite>();
  roulette->rouletteButtonLabel = MakeLabel(button, "Label", {0, -40, 0}, 16);
  roulette->movieIcon = MakeSprite(button, "Movie", {24, 24, 0}, "icon_movie", 24, 24)->gameObject();

  BuildRouletteBoard(*roulette, root);
  roulette->loginWindow = MakeWindow(root, "LoginWindow", 400, 240);
  roulette->rewardsuccessWindow = MakeWindow(root, "RewardSuccessWindow", 400, 240);
  roulette->rewardsuccessWindow->SetText("");
  // While the five-hour wait runs, a video from the waiting message cuts it.
  RouletteVideoButton(roulette->loginWindow->gameObject(), {0, -70, 0}, root, "VidoraResult");
  // Beside the prize, while a spin is left: a tweet opens board 2, a video board 3.
  roulette->getItemWindowfirst = roulette->getItemWindow;
  engine::GameObject* prize = roulette->getItemWindow->gameObject();
  engine::GameObject* tweet = MakeButton(prize, "TweetButton", {-130, -100, 0}, "button_tweet", nullptr, "");
  // Posted through Twitter only; once it is, the roulette hears "TwitterSuccsess". Without the
  // app the player is told so and no board opens.
  auto* share = tweet->AddComponent<NormalTweetButton>();
  share->InputFlag = false;
  share->twitterOnly = true;
  share->target = root;
  share->methodName = "TwitterSuccsess";
  share->text = LocalizedText("329") + "\n\n#tuftmoor_game";
  MessageWindow* missing = MakeWindow(root, "TweetErrorWindow", 400, 240);
  share->errorWindow = missing;
  share->errorLabel = missing->textMesh;
  roulette->extraBoardButtonList.push_back(tweet);
  roulette->extraBoardButtonList.push_back(RouletteVideoButton(prize, {130, -100, 0}, root, "ReVideoSuccsess"));
  return roulette;
}

}  // namespace minigames
