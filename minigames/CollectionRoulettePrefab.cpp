// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// CollectionRoulette: tweetButton, priceLabel, payItemSprite, collectionRouletteButton; optional
// coinNum. NormalTweetButton: errorWindow, errorLabel; optional textLabel, input.

#include "minigames/CollectionRoulettePrefab.h"

#include "engine/World.h"
#include "minigames/CollectionRoulette.h"
#include "shell/ScenePrefab.h"
#include "minigames/RouletteBoardPrefab.h"
#include "toolkit/android/UrlScheme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

CollectionRoulette* BuildCollectionRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = shell::Place("CollectionRoulette", uiRoot, {});
  auto* roulette = root->AddComponent<CollectionRoulette>();
  // The buy button: the price and its currency, and the catalogue purchase whose success opens
  // the board.
  engine::GameObject* buy = shell::MakeButton("CollectionRouletteButton", uiRoot, {-shell::HubSideX(120), -190, 0},
                                              "c_roulette_icon", 120, 60, root, "OpenCollectionRouletteWindow");
  roulette->rouletteButtonLabel = shell::MakeSizedLabel("Label", buy, {0, -40, 0}, 360, 40, 16);
  roulette->priceLabel = shell::MakeSizedLabel("Price", buy, {20, 34, 0}, 360, 40, 14);
  roulette->payItemSprite = shell::MakeSprite("PayIcon", buy, {-24, 34, 0}, "", 20, 20);
  auto* purchase = buy->AddComponent<BuyDiamondButton>();
  purchase->itemType = BuyDiamondButton::ItemType::CollectionGacha;
  purchase->onClickFlag = false;  // the button's own tap prices the row first
  purchase->buySccessMethodList.emplace_back(root, "TouchStart", "");
  roulette->collectionRouletteButton = purchase;

  BuildRouletteBoard(*roulette, root);
  engine::GameObject* group = roulette->activeFalseObject.get();
  roulette->coinNum = shell::MakeSizedLabel("CoinNum", group, {140, 300, 0}, 360, 40, 18);
  engine::GameObject* tweet =
      shell::MakeButton("TweetButton", group, {-180, -320, 0}, "button_tweet", 120, 60, nullptr, "");
  // Posted through Twitter only, by the scene's link opener; once it is, the roulette hears
  // "TwitterSuccsess". Without the app the player is told so and no board opens.
  roulette->tweetButton = tweet->AddComponent<NormalTweetButton>();
  roulette->tweetButton->InputFlag = false;
  roulette->tweetButton->twitterOnly = true;
  roulette->tweetButton->target = root;
  roulette->tweetButton->methodName = "TwitterSuccsess";
  MessageWindow* missing = shell::MakeClosablePopup("TweetErrorWindow", root, {}, "window_frame", 400, 240);
  roulette->tweetButton->errorWindow = missing;
  roulette->tweetButton->errorLabel = missing->textMesh;
  if (engine::FindObjectOfType<Quill::Android::UrlScheme>() == nullptr) {
    engine::GameObject::Create("UrlScheme")->AddComponent<Quill::Android::UrlScheme>();
  }
  roulette->loginWindow = shell::MakeClosablePopup("LoginWindow", root, {}, "window_frame", 400, 240);
  roulette->getItemWindowfirst = roulette->getItemWindow;
  return roulette;
}

}  // namespace minigames
