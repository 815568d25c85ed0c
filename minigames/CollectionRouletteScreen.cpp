#include "minigames/CollectionRouletteScreen.h"

#include "engine/World.h"
#include "minigames/CollectionRoulette.h"
#include "minigames/MinigameWidgets.h"
#include "minigames/RouletteBoardScreen.h"
#include "toolkit/android/UrlScheme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

CollectionRoulette* BuildCollectionRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = Place(uiRoot, "CollectionRoulette");
  auto* roulette = root->AddComponent<CollectionRoulette>();
  // The buy button: the price and its currency, and the catalogue purchase whose success opens
  // the board.
  engine::GameObject* buy = MakeButton(uiRoot, "CollectionRouletteButton", {-200, -190, 0}, "c_roulette_icon", root,
                                       "OpenCollectionRouletteWindow");
  roulette->rouletteButtonLabel = MakeLabel(buy, "Label", {0, -40, 0}, 16);
  roulette->priceLabel = MakeLabel(buy, "Price", {20, 34, 0}, 14);
  roulette->payItemSprite = MakeSprite(buy, "PayIcon", {-24, 34, 0}, "", 20, 20);
  auto* purchase = buy->AddComponent<BuyDiamondButton>();
  purchase->itemType = BuyDiamondButton::ItemType::CollectionGacha;
  purchase->onClickFlag = false;  // the button's own tap prices the row first
  purchase->buySccessMethodList.emplace_back(root, "TouchStart", "");
  roulette->collectionRouletteButton = purchase;

  BuildRouletteBoard(*roulette, root);
  engine::GameObject* group = roulette->activeFalseObject.get();
  roulette->coinNum = MakeLabel(group, "CoinNum", {140, 300, 0}, 18);
  engine::GameObject* tweet = MakeButton(group, "TweetButton", {-180, -320, 0}, "button_tweet", nullptr, "");
  // Posted through Twitter only, by the scene's link opener; once it is, the roulette hears
  // "TwitterSuccsess". Without the app the player is told so and no board opens.
  roulette->tweetButton = tweet->AddComponent<NormalTweetButton>();
  roulette->tweetButton->InputFlag = false;
  roulette->tweetButton->twitterOnly = true;
  roulette->tweetButton->target = root;
  roulette->tweetButton->methodName = "TwitterSuccsess";
  MessageWindow* missing = MakeWindow(root, "TweetErrorWindow", 400, 240);
  roulette->tweetButton->errorWindow = missing;
  roulette->tweetButton->errorLabel = missing->textMesh;
  if (engine::FindObjectOfType<Quill::Android::UrlScheme>() == nullptr) {
    engine::GameObject::Create("UrlScheme")->AddComponent<Quill::Android::UrlScheme>();
  }
  roulette->loginWindow = MakeWindow(root, "LoginWindow", 400, 240);
  roulette->getItemWindowfirst = roulette->getItemWindow;
  return roulette;
}

}  // namespace minigames
