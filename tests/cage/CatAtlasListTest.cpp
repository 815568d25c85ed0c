// Which atlas holds a hamster kind's pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cage/CatAtlasList.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class CatAtlasListTest : public testsupport::EngineTest {
 protected:
  // Names each atlas after its position in the list, so a test can tell from the name alone which
  // entry was chosen.
  CatAtlasList& List(int atlasCount) {
    auto* list = engine::GameObject::Create("CatAtlasList")->AddComponent<CatAtlasList>();
    for (int i = 0; i < atlasCount; ++i) list->catAtlasList.emplace_back("cat_atlas_" + std::to_string(i));
    return *list;
  }
};

// The usual position is (kind - 1) / 8: kind 16 gives 15 / 8 = 1 and kind 52 gives 51 / 8 = 6.
// Kind 10 would land on 1 but is sent to the last entry. Kind 57 gives 7, past the end of seven
// atlases, and falls back to the first, as do zero and negative kinds.
TEST_F(CatAtlasListTest, KindsMapEightToAnAtlasWithKindTenOnTheLast) {
  const CatAtlasList& list = List(7);
  struct Case {
    int kind;
    std::string atlas;
  };
  const std::vector<Case> cases = {{1, "cat_atlas_0"},  {8, "cat_atlas_0"},  {9, "cat_atlas_1"},
                                   {10, "cat_atlas_6"}, {16, "cat_atlas_1"}, {17, "cat_atlas_2"},
                                   {52, "cat_atlas_6"}, {0, "cat_atlas_0"},  {-7, "cat_atlas_0"},
                                   {-9, "cat_atlas_0"}, {57, "cat_atlas_0"}, {1000, "cat_atlas_0"}};
  for (const Case& c : cases) {
    const auto atlas = list.GetAtlas(c.kind);
    ASSERT_TRUE(atlas) << c.kind;
    EXPECT_EQ(atlas->name(), c.atlas) << "kind " << c.kind;
  }
}

// With two atlases kind 17 points at position 2, which does not exist, so the first is used. Kind
// 10 follows the end of the list, here position 1.
TEST_F(CatAtlasListTest, ShortListFallsBackToTheFirstAtlas) {
  const CatAtlasList& list = List(2);
  EXPECT_EQ(list.GetAtlas(17)->name(), "cat_atlas_0");
  EXPECT_EQ(list.GetAtlas(10)->name(), "cat_atlas_1");
}

TEST_F(CatAtlasListTest, EmptyListGivesNoAtlas) {
  const CatAtlasList& list = List(0);
  for (int kind : {1, 9, 10, 17, 0}) EXPECT_FALSE(list.GetAtlas(kind)) << kind;
}

}  // namespace
