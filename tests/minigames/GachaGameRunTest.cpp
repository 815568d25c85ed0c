// The whole game: in the cage the player opens the gacha, buys a collection draw with coins, sees
// the capsule open and the piece counted and marked new in the album, and the server holds the
// draw's log line.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "cage/DressUp.h"
#include "minigames/CollectionWindow.h"
#include "minigames/GachaTest.h"
#include "playerdata/SaveData.h"
#include "tests/support/WalkIn.h"
#include "ui/Label.h"
#include "tests/support/GameRun.h"

namespace {

TEST(GachaGameRun, APaidCollectionDrawTakesTheCoinsCountsThePieceAndIsLogged) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  // The server's own table replaced the built-in one at start-up.
  EXPECT_NE(GachaTest::roulette_list.size(), GachaTest::BuiltInRouletteList().size());
  engine::Prefs::SetInt("CatTutorialFlagKey", 1);
  engine::Prefs::SetInt("HelpFlagKey", 1);  // the cage help of a first visit has been read
  ASSERT_TRUE(testsupport::EnterCageAfterWelcome(game));
  SaveData* save = SaveData::instance.get();
  ASSERT_NE(save, nullptr);
  save->data.coinNum = 500;
  save->data.gachaFree = 1;
  const std::vector<int32_t> before = save->collectionNumList;
  // The album opened once before the draw remembers the counts it showed.
  auto* album = engine::FindObjectOfType<CollectionWindow>();
  ASSERT_NE(album, nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/CollectionButton"));
  game.Step(40);
  ASSERT_TRUE(album->collectionWindow->openFlag());
  album->collectionWindow->Close();
  game.Step(40);

  ASSERT_TRUE(game.TapObject("UI Root/GachaButton"));
  game.Step(40);
  EXPECT_EQ(engine::GameObject::Find("UI Root/GachaTest/GachaWindow/Panel/Collection/BuyButton/Price")
                ->GetComponent<ui::Label>()
                ->text(),
            "x300");
  ASSERT_TRUE(game.TapObject("UI Root/GachaTest/GachaWindow/Panel/Collection/BuyButton"));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/YesButton"));
  game.Step(2);
  EXPECT_EQ(save->data.coinNum, 200);
  auto* gacha = engine::FindObjectOfType<GachaTest>();
  ASSERT_NE(gacha, nullptr);
  const GachaTest::Category* group = gacha->DrawnGroup();
  ASSERT_NE(group, nullptr);
  const auto k = static_cast<size_t>(gacha->pieceListNo);
  ASSERT_EQ(group->category[k], shops::Category::Collection) << "the server's collection gacha draws pieces";
  const auto piece = static_cast<size_t>(group->itemId[k] - 1);
  EXPECT_EQ(save->collectionNumList[piece], before[piece] + 1);
  // The capsule plays, a tap past its middle skips it, and the window opens again.
  engine::GameObject* capsule = gacha->gachaAnimator->gameObject();
  ASSERT_TRUE(capsule->activeSelf());
  game.Step(90);
  ASSERT_TRUE(game.TapObject(*capsule));
  EXPECT_FALSE(capsule->activeSelf());
  // The album marks the new piece.
  game.Step(40);
  gacha->gachaWindow->Close();
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/CollectionButton"));
  game.Step(40);
  EXPECT_EQ(album->saveCollectionList[piece]->newSprite->activeSelf(), before[piece] == 0);
  EXPECT_EQ(album->saveCollectionList[piece]->getNum, before[piece] + 1);
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  const auto requests = game.ServerRequests();
  const auto log = std::find_if(requests.rbegin(), requests.rend(), [](const auto& entry) {
    return entry.path == "/history/insertUserItems" && entry.Field("item_id") == "5";
  });
  ASSERT_NE(log, requests.rend());
  EXPECT_EQ(log->Field("item_category"), "73");
  EXPECT_EQ(log->Field("coin_type"), std::to_string(group->itemId[k]));
  EXPECT_EQ(log->Field("coin_after"), "300");
  EXPECT_EQ(log->Field("user_state03"), "1");

  // The first dress-up draw is free; its part shows on the preview hamster.
  album->collectionWindow->Close();
  game.Step(40);
  save->data.gachaFree = 0;
  const int32_t diamonds = save->data.diamondPoint;
  gacha->OpenCollectionRouletteWindow();
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/GachaTest/GachaWindow/Panel/DressUp/BuyButton"));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/YesButton"));
  game.Step(2);
  EXPECT_EQ(save->data.diamondPoint, diamonds);
  EXPECT_EQ(save->data.gachaFree, 1);
  const GachaTest::Category* dress = gacha->DrawnGroup();
  ASSERT_NE(dress, nullptr);
  const auto m = static_cast<size_t>(gacha->pieceListNo);
  if (dress->category[m] == shops::Category::DressUpGacha) {
    ASSERT_TRUE(gacha->hamsterAnimation->gameObject()->activeInHierarchy());
    bool shown = false;
    for (DressUp* part : gacha->hamsterAnimation->gameObject()->GetComponentsInChildren<DressUp>(true)) {
      if (static_cast<int32_t>(part->type) == dress->itemId[m]) shown = part->ItemNo() == dress->itemNum[m];
    }
    EXPECT_TRUE(shown);
  }
}

}  // namespace
