// The scene "Cage": hamster places from the cage's rows within the capacity, putting hamsters in
// and out through the list, the draw order and the furniture at its saved spots.

#include <gtest/gtest.h>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/WheelManager.h"
#include "shops/BuyDiamondButton.h"
#include "cage/DecorationManager.h"
#include "cage/FurnitureManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Panel.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;

// An empty place counts as not shown.
int ShownPlaces(CageManager& cage) {
  int n = 0;
  for (auto& place : cage.catList) n += place && place->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

TEST_F(CageSceneTest, PlacesShowTheCagesRowsUpToTheCapacity) {
  StartGame();
  for (int kind = 1; kind <= 5; ++kind) AddHamster(kind, 0, 0);
  // Five rows ask for a place but only three may show. The loop below finds all five numbers in
  // the list, so places 3 and 4 are filled yet inactive: the capacity limits what is shown, not
  // what is assigned.
  data().catCapacityCurrent = 3;
  OpenCage();
  ASSERT_EQ(cage->catList.size(), 12u);
  EXPECT_EQ(CageManager::catNum, 3);
  EXPECT_EQ(ShownPlaces(*cage), 3);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(cage->catList[static_cast<size_t>(n)]->catNo, n + 1) << "place " << n;
  for (auto& place : cage->catList) {
    if (!place->gameObject()->activeSelf()) continue;
    const engine::Vector3 p = place->transform().localPosition();
    // Half the width and half the height of the 480 by 800 cage, whose origin is its centre.
    EXPECT_LE(std::abs(p.x), 240.0f);
    EXPECT_LE(std::abs(p.y), 400.0f);
  }
}

// The unknown row stands between two good ones, so kind 4 in place 1 proves that the skipped row
// leaves no gap. The capacity of 12 rules out the limit as the reason for a count of 2.
TEST_F(CageSceneTest, ARowOfAnUnknownKindHidesOnlyItself) {
  StartGame();
  AddHamster(2, 0, 0);
  AddHamster(60, 0, 0);  // no such kind
  AddHamster(4, 0, 0);
  data().catCapacityCurrent = 12;
  OpenCage();
  EXPECT_EQ(CageManager::catNum, 2);
  EXPECT_EQ(cage->catList[0]->catNo, 2);
  EXPECT_EQ(cage->catList[1]->catNo, 4);
}

// A use flag of -1 means owned but outside the cage, and 0 means inside. SelectCat is a toggle, so
// the same call puts the hamster in and then takes it out, and the database row follows both
// times.
TEST_F(CageSceneTest, TheListPutsAHamsterInAndTakesItOut) {
  StartGame();
  AddHamster(1, 0, -1);
  data().catCapacityCurrent = 1;
  OpenCage();
  EXPECT_EQ(CageManager::catNum, 0);
  CatIcon* icon = cage->catSelectWindow->GetCatIcon(1, 0);
  ASSERT_NE(icon, nullptr);
  cage->OpenCatSelectWindow();
  icon->SelectCat();
  EXPECT_EQ(CageManager::catNum, 1);
  EXPECT_TRUE(main->updateUserOuchiInfo);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->use_flag, 0);
  EXPECT_TRUE(icon->checkSprite->gameObject()->activeSelf());
  EXPECT_EQ(save->GetFeelingType(1, 0), SaveData::FeelingType::None);
  icon->SelectCat();
  EXPECT_EQ(CageManager::catNum, 0);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->use_flag, -1);
  EXPECT_FALSE(icon->checkSprite->gameObject()->activeSelf());
}

TEST_F(CageSceneTest, AFullCageOffersTheNextCapacityOrSaysItIsFull) {
  StartGame();
  AddHamster(1, 0, 0);
  AddHamster(2, 0, -1);
  data().catCapacityCurrent = 1;
  OpenCage();
  // The single place is taken, so the change is refused and the purchase button is set to the next
  // capacity.
  EXPECT_FALSE(cage->ChangeCatAtlas(2, 0, 1));
  EXPECT_EQ(cage->catSelectWindow->diamondButton->itemType, BuyDiamondButton::ItemType::CatCapacity2);
  data().catCapacityCurrent = 12;
  // The count is set by hand to save adding twelve hamsters. At a capacity of 12 there is nothing
  // larger to offer, so the full-cage window opens instead.
  CageManager::catNum = 12;
  EXPECT_FALSE(cage->ChangeCatAtlas(2, 0, 1));
  EXPECT_TRUE(cage->catOverWindow->openFlag());
}

TEST_F(CageSceneTest, DrawOrderGoesByWholeHeightsAndKeepsTiesInGatheringOrder) {
  StartGame();
  OpenCage();
  FurnitureManager* toy = cage->toy.get();
  FurnitureManager* hurdle = cage->hurdle.get();
  const struct {
    float toyY, hurdleY;
    // Heights are compared without their fractions, and the higher object gets the lower depth.
    // 10.4 and 10.9 both count as 10, a tie that goes to the toy, gathered first. 9.9 counts as 9
    // against 10, so the hurdle comes first.
    bool toyFirst;
  } cases[] = {{10.4f, 10.9f, true},
               {10.9f, 10.4f, true},
               {11.0f, 10.9f, true},
               {10.0f, 10.9f, true},
               {9.9f, 10.0f, false}};
  for (const auto& c : cases) {
    toy->transform().SetLocalPosition({0, c.toyY, 0});
    hurdle->transform().SetLocalPosition({0, c.hurdleY, 0});
    cage->UpdateCatDepth();
    EXPECT_EQ(toy->panel->depth() < hurdle->panel->depth(), c.toyFirst) << c.toyY << " vs " << c.hurdleY;
  }
  // Depth from height: the top of the cage at the template's depth, the bottom 100 in front.
  toy->transform().SetLocalPosition({0, -400, 0});
  // From 400 down to -400 is the cage's whole height, over which z falls by 100; a smaller z is
  // nearer the viewer.
  CageManager::ChangeItemDepth(toy);
  EXPECT_FLOAT_EQ(toy->transform().localPosition().z, toy->templateZ - 100);
}

TEST_F(CageSceneTest, FurnitureStandsAtItsSavedSpotAndDecorationsShowWhenPlaced) {
  StartGame();
  AddFurniture(Category::Bed, 3, 0, -120, -200, 1);
  // A use flag of -1 does not stop the wheel from taking its number and spot from the row. The
  // pool has no row at all, which gives -1 and no sprite.
  AddFurniture(Category::Wheel, 2, -1, 100, 50, 2);  // not placed, last used
  AddFurniture(Category::Decoration, 5, 0, 30, 40, 1);
  AddFurniture(Category::Decoration, 7, -1, 0, 0, 0);
  OpenCage();
  EXPECT_EQ(cage->bed->itemNo, 3);
  EXPECT_EQ(cage->bed->transform().localPosition().x, -120);
  EXPECT_EQ(cage->bed->itemSprite->spriteName(), "bed_3");
  EXPECT_EQ(cage->wheel->itemNo, 2);
  EXPECT_EQ(cage->wheel->transform().localPosition().y, 50);
  EXPECT_EQ(cage->pool->itemNo, -1);
  EXPECT_FALSE(cage->pool->SpriteShown());
  // Decoration n sits at index n - 1, so items 5 and 7 are entries 4 and 6. Item 7 is owned but
  // not placed: its entry holds the row and stays hidden.
  auto& decorations = cage->decorationManager->decorationList;
  ASSERT_EQ(decorations.size(), 32u);
  EXPECT_TRUE(decorations[4]->gameObject()->activeSelf());
  EXPECT_EQ(decorations[4]->transform().localPosition().x, 30);
  EXPECT_TRUE(decorations[6]->useItem.has_value());
  EXPECT_FALSE(decorations[6]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace cagetest

namespace cagetest {
namespace {

TEST_F(CageSceneTest, AShortStoredNewHamsterListLeavesTheMissingKindsNotNew) {
  StartGame();
  AddHamster(1, 0, -1);
  AddHamster(40, 0, -1);
  // The list holds one entry per kind from kind 1 on, with -1 for new and 0 for seen. Three
  // entries do not reach kind 40, which therefore counts as seen. It is stored before the cage
  // loads and reads it.
  engine::Prefs::SetString(CatSelectWindow::SaveNewHamsterKey, "-1_-1_-1");
  OpenCage();
  CatSelectWindow& list = *cage->catSelectWindow;
  EXPECT_TRUE(list.GetCatIcon(1, 0)->newSprite->gameObject()->activeSelf());
  EXPECT_FALSE(list.GetCatIcon(40, 0)->newSprite->gameObject()->activeSelf());
  EXPECT_TRUE(CatSelectWindow::CheckNewHamster());
  list.GetCatIcon(1, 0)->SetNewSprite();
  EXPECT_EQ(engine::Prefs::GetString(CatSelectWindow::SaveNewHamsterKey, ""), "0_-1_-1");
  // The entries still at -1 belong to kinds 2 and 3, which have no row here, so they do not count
  // as new.
  EXPECT_FALSE(CatSelectWindow::CheckNewHamster());
}

TEST_F(CageSceneTest, WithoutASaveDatabaseAStrokeCountsFromZero) {
  StartGame(false);
  OpenCage();
  // AddHamster needs the save database, so the test strokes the cage's base hamster, which it has
  // to activate itself. The shared count goes up to 1 while this hamster's own number stays at 0.
  CatManager* cat = cage->catBase.get();
  cat->gameObject()->SetActive(true);
  cat->ChangeMotion(CatManager::MotionType::Look);
  cat->SetStroke();
  EXPECT_EQ(CatManager::StrokeNum, 1);
  EXPECT_EQ(cat->thisStrokeNum, 0);
}

}  // namespace
}  // namespace cagetest
