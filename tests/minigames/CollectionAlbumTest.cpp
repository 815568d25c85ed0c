// The collection album: new marks against the counts of the last opening, the hint of an unowned
// piece, and the milestone hamsters paid one at a time and only once.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "minigames/CollectionAlbumPrefab.h"
#include "minigames/CollectionWindow.h"
#include "playerdata/SaveData.h"
#include "tests/support/EngineTest.h"

namespace {

// Opens the album over a save with 44 piece counts. Tests change the counts or the owned hamsters
// in memory and open the album again, since opening is what refreshes the marks, the buttons and
// the offer.
class CollectionAlbumTest : public testsupport::EngineTest {
 protected:
  CollectionAlbumTest() {
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    // The zero counts are saved before the album is built, so a test starts from a known stored
    // text with nothing owned.
    save->collectionNumList.assign(44, 0);
    save->SaveCollectionNumList();
    album = minigames::BuildCollectionAlbum(engine::GameObject::Create("UI Root"), nullptr);
    Step();
    manager = album->collectionManager.get();
  }

  void Own(int32_t pieces) {
    // Writes all 44 counts, zeros included, so pieces from an earlier case do not stay owned.
    for (int32_t t = 0; t < 44; ++t) save->collectionNumList[static_cast<size_t>(t)] = t < pieces ? 1 : 0;
  }
  void OwnHamster(int32_t kind) {
    Tbl_User_Item row;
    row.item_id = kind;
    save->tbl_user_catList.push_back(row);
  }
  // An unset reference counts as not shown.
  bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  CollectionItem& Cell(size_t t) { return *album->saveCollectionList.at(t); }

  SaveData* save = nullptr;
  CollectionWindow* album = nullptr;
  CollectionManager* manager = nullptr;
};

TEST_F(CollectionAlbumTest, PiecesWonSinceTheLastOpeningAreMarkedNewOnce) {
  ASSERT_EQ(album->saveCollectionList.size(), 44u);
  EXPECT_EQ(Cell(5).gameObject()->name(), "Collection 5");
  // With four pieces to a set, index 5 gives set 5 / 4 + 1 = 2 and piece 5 % 4 + 1 = 2.
  EXPECT_EQ(Cell(5).sprite->spriteName(), "c_2_2");
  save->collectionNumList[2] = 1;  // owned (and saved) before the album was ever opened
  save->SaveCollectionNumList();
  album->OpenCollectionWindow();
  // The first opening has no earlier counts to compare with, so even the owned piece 2 is not
  // marked.
  for (size_t t = 0; t < 44; ++t) EXPECT_FALSE(Cell(t).newSprite->activeSelf()) << t;
  EXPECT_EQ(Cell(2).sprite->color().r, 1);
  EXPECT_EQ(Cell(3).sprite->color().r, 0) << "an unowned piece is a silhouette";

  // Piece 2 goes from 1 to 2 and piece 7 from 0 to 1. Only the step from none to some makes a
  // piece new.
  save->collectionNumList[2] = 2;
  save->collectionNumList[7] = 1;
  album->OpenCollectionWindow();
  EXPECT_FALSE(Cell(2).newSprite->activeSelf()) << "owned at the last opening";
  EXPECT_EQ(Cell(2).numLabel->text(), "2");
  EXPECT_TRUE(Cell(7).newSprite->activeSelf());
  // Each piece is stored as its count and an underscore, so 16 characters cover pieces 0 to 7. The
  // counts were changed in memory alone, so it is the opening that stored them.
  EXPECT_EQ(save->data.collectionNum.substr(0, 16), "0_0_2_0_0_0_0_1_");

  album->OpenCollectionWindow();
  EXPECT_FALSE(Cell(7).newSprite->activeSelf());

  // A damaged stored text counts its unreadable parts as not owned.
  engine::Prefs::SetString(CollectionManager::OldCollectionListKey, "x_0_?_");
  // Part 2 is unreadable and counts as 0, so the owned piece 2 is new again. Piece 7 has no part
  // at all.
  album->OpenCollectionWindow();
  EXPECT_TRUE(Cell(2).newSprite->activeSelf());
  EXPECT_FALSE(Cell(7).newSprite->activeSelf()) << "beyond the stored parts nothing is new";
}

TEST_F(CollectionAlbumTest, TappingAnUnownedPieceShowsItsHint) {
  save->mst_collectionList.assign(44, Mst_Collection{});
  save->mst_collectionList[3].description = "151";
  album->OpenCollectionWindow();
  Cell(3).OpenItemMessageWindow();
  ASSERT_TRUE(Cell(3).itemMessageWindow->openFlag());
  // Index 3 is shown as piece 4 of 4, counted from one. The expected text is Japanese, so the test
  // depends on that language being in use.
  EXPECT_EQ(Cell(3).itemMessageWindow->titleLabel->text(),
            "「ひまわり畑」のピース4/4。コレクションガチャやルーレットで手に入るかも。");
}

TEST_F(CollectionAlbumTest, MilestonesOfferTheLowestUnpaidHamsterOnce) {
  struct Case {
    int32_t pieces;
    std::vector<int32_t> owned;
    int32_t offered;  // -1 none
    bool help;
  };
  // With 12 pieces and kind 25 owned, milestone 0 is passed over and 1 is offered. With 39, four
  // hamsters are owned and the fifth needs 40, so the help button shows. At 40 all five are owned
  // and neither button is left.
  const Case cases[] = {
      {4, {}, -1, true},
      {5, {}, 0, false},
      {12, {25}, 1, false},
      {39, {25, 26, 27, 51}, -1, true},
      {40, {25, 26, 27, 51, 52}, -1, false},
  };
  for (const Case& c : cases) {
    Own(c.pieces);
    save->tbl_user_catList.clear();
    for (int32_t kind : c.owned) OwnHamster(kind);
    // Cleared so that an offer left by the case before cannot pass for this one's.
    manager->giveItemId = -1;
    album->OpenCollectionWindow();
    EXPECT_EQ(manager->giveItemId, c.offered) << c.pieces;
    EXPECT_EQ(Shown(manager->hamsterButton), c.offered != -1) << c.pieces;
    EXPECT_EQ(Shown(manager->helpButton), c.help) << c.pieces;
  }

  // Paying the five-piece hamster records it: once it has left the player it is not paid again.
  Own(5);
  // The cases above only open the album and take no offer, so the five-piece hamster still counts
  // as unpaid here.
  save->tbl_user_catList.clear();
  manager->giveItemId = -1;
  album->OpenCollectionWindow();
  manager->OpenHamsterGetWindow();
  EXPECT_EQ(manager->giveItemId, -1);
  ASSERT_TRUE(manager->itemGetWindow->openFlag());
  EXPECT_EQ(manager->itemGetWindow->titleLabel->text(), "5個集めたごほうび！");
  manager->OpenHamsterGetWindow();  // a second tap does nothing
  // Removing the hamster leaves the record of the payment as the one thing that can hold back a
  // second offer.
  save->tbl_user_catList.clear();
  album->OpenCollectionWindow();
  EXPECT_EQ(manager->giveItemId, -1);
  EXPECT_FALSE(Shown(manager->hamsterButton));
}

}  // namespace
