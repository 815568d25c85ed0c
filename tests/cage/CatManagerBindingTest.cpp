// Binding a hamster actor to an owned row: kind, copy and size, the kind's atlas, the first
// cage's hamsters, and rows that are missing or name no kind.

#include <gtest/gtest.h>

#include "cage/CatAtlasList.h"
#include "engine/Random.h"
#include "playerdata/SaveData.h"
#include "tests/cage/CageBox.h"

namespace {

using M = CatManager::MotionType;

// Builds an owned-hamster row: state03 holds the copy, state04 the size in percent and use_flag
// the cage, with 0 for the first cage.
Tbl_User_Item HamsterRow(int32_t kind, int32_t copy, int32_t size, int32_t cage = 0) {
  Tbl_User_Item row;
  row.category_id = 1;
  row.item_id = kind;
  row.state03 = copy;
  row.state04 = size;
  row.use_flag = cage;
  return row;
}

class CatBindingTest : public cagetest::CageBox {
 protected:
  // The atlas list is filled and hung on the main manager before a test makes a hamster, because a
  // hamster already takes its kind's atlas at waking.
  void SetUp() override {
    OpenScene();
    atlases = main->gameObject()->AddComponent<CatAtlasList>();
    main->catAtlasList = atlases;
    for (const char* name : {"cats1", "cats2", "cats3"}) atlases->catAtlasList.push_back(ui::Atlas(name));
  }
  // A save component that holds the given hamster rows and nothing else.
  void SaveRows(std::vector<Tbl_User_Item> rows) {
    // The flag is static and outlives any one component, so it is cleared before a new save
    // component is created.
    SaveData::initFlag = false;
    engine::GameObject* go = engine::GameObject::Create("SaveData");
    auto* save = go->AddComponent<SaveData>();
    save->tbl_user_catList = std::move(rows);
  }
  CatAtlasList* atlases = nullptr;
};

// SetCat with its second argument true also switches the atlas. The sleeping motion is set first
// so that the expected picture is known: binding keeps the motion's first frame, \"_11\", and puts
// the new kind in front of it.
TEST_F(CatBindingTest, RowGivesKindCopySizeAndWithChangeTheKindsAtlas) {
  struct Case {
    int32_t kind, size;
    float scale;
    const char* atlas;
  };
  // Sizes are percentages, so 80 becomes 0.8 and 130 becomes 1.3, while zero or a negative size
  // means full size. With three atlases kind 17 lands on the third by (17 - 1) / 8 = 2, and kind
  // 10 gets there as the last entry.
  const Case cases[] = {{9, 80, 0.8f, "cats2"}, {7, 130, 1.3f, "cats1"}, {17, 0, 1, "cats3"}, {10, -5, 1, "cats3"}};
  for (const Case& c : cases) {
    CatManager* cat = MakeHamster();
    cat->ChangeMotion(M::Sleep);
    cat->SetCat(HamsterRow(c.kind, 4, c.size), true);
    EXPECT_EQ(cat->catNo, c.kind);
    EXPECT_EQ(cat->identityNo, 4);
    EXPECT_FLOAT_EQ(cat->Scale, c.scale);
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(cat->catScaleHalf, 50 * c.scale);
    EXPECT_EQ(cat->catSprite->atlas().name(), c.atlas) << c.kind;
    EXPECT_EQ(cat->catSprite->spriteName(), "hamster_" + std::to_string(c.kind) + "_11");
    engine::GameObject::DestroyImmediate(cat->gameObject());
  }
}

// Kind 20 belongs to the third atlas, so an unwanted switch would show here.
TEST_F(CatBindingTest, WithoutChangeTheAtlasStays) {
  CatManager* cat = MakeHamster();
  ASSERT_EQ(cat->catSprite->atlas().name(), "cats1");  // kind 3 at waking
  cat->SetCat(HamsterRow(20, 1, 100), false);
  EXPECT_EQ(cat->catNo, 20);
  EXPECT_EQ(cat->catSprite->atlas().name(), "cats1");
}

// A good binding comes first so that any partial write by the refused ones is visible. An absent
// row and a kind outside 1 to CatMax log different warnings, hence one of the first and two of the
// second.
TEST_F(CatBindingTest, MissingRowOrUnknownKindLeavesTheHamsterAsItWas) {
  CatManager* cat = MakeHamster();
  cat->SetCat(HamsterRow(5, 2, 90), true);
  cat->SetCat(std::nullopt, true);
  cat->SetCat(HamsterRow(0, 7, 50), true);
  cat->SetCat(HamsterRow(CatManager::CatMax + 1, 7, 50), true);
  EXPECT_EQ(cat->catNo, 5);
  EXPECT_EQ(cat->identityNo, 2);
  EXPECT_FLOAT_EQ(cat->Scale, 0.9f);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no hamster row"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "has no master row"), 2);
  EXPECT_FALSE(cat->ChangeCatCage(std::nullopt));
  EXPECT_TRUE(cat->ChangeCatCage(HamsterRow(12, 3, 0)));
  EXPECT_EQ(cat->catNo, 12);
  EXPECT_EQ(cat->catSprite->atlas().name(), "cats2");
}

// Without a save component, and again with rows only in cages 1 and -1, the call reports false.
// The fallback is kind 1, copy 0, and it also resets the size that was halved beforehand.
TEST_F(CatBindingTest, FirstCageWithoutHamstersShowsKindOne) {
  CatManager* cat = MakeHamster();
  cat->scale(0.5f);
  EXPECT_FALSE(cat->ChangeCatCage());
  EXPECT_EQ(cat->catNo, 1);
  EXPECT_EQ(cat->identityNo, 0);
  EXPECT_EQ(cat->Scale, 1.0f);
  SaveRows({HamsterRow(4, 1, 0, 1), HamsterRow(5, 1, 0, -1)});
  EXPECT_FALSE(cat->ChangeCatCage()) << "rows of other cages do not count";
}

TEST_F(CatBindingTest, FirstCageShowsOneOfItsHamstersBySeed) {
  SaveRows({HamsterRow(4, 1, 0), HamsterRow(8, 2, 80, 1), HamsterRow(11, 3, 120), HamsterRow(30, 4, 0)});
  CatManager* cat = MakeHamster();
  const int32_t cage[] = {4, 11, 30};
  for (uint32_t seed : {3u, 9u, 27u}) {
    // Seeding comes after MakeHamster because waking takes random draws of its own. The choice is
    // then a single draw over the first cage's rows in list order, with the upper bound excluded:
    // 0 to 2 select kinds 4, 11 and 30, and kind 8 in cage 1 is left out.
    engine::Random::InitState(seed);
    engine::RandomSource replay(seed);
    const int32_t pick = cage[replay.Range(0, 3)];
    EXPECT_TRUE(cat->ChangeCatCage());
    EXPECT_EQ(cat->catNo, pick) << seed;
  }
  EXPECT_TRUE(CatManager::CheckCageCat(1, 8, 2));
  EXPECT_FALSE(CatManager::CheckCageCat(0, 8, 2));
}

TEST_F(CatBindingTest, ImageNamesAndAHamsterWithoutAtlasList) {
  EXPECT_EQ(CatManager::GetImageName(12, 1), "hamster_12_1");
  // With the atlas list gone, ChangeAtlas still takes over the kind but leaves the sprite's atlas
  // alone.
  engine::GameObject::DestroyImmediate(atlases);
  CatManager* cat = MakeHamster();
  cat->catSprite->SetAtlas(ui::Atlas("kept"));
  cat->ChangeAtlas(9, 1);
  EXPECT_EQ(cat->catSprite->atlas().name(), "kept");
  EXPECT_EQ(cat->catNo, 9);
}

}  // namespace
