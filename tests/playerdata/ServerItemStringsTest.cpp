// The server's item texts: what the upload sends for hamsters, furniture, sales, decorations and
// the cage layout, and what the download writes back to the save database.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/ServerItemStrings.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using Category = ORMAccess::CategoryType;

// Most texts are built by static calls that read the database, so a test lays out rows with Own
// and compares texts. Applying a server text goes through `items`, whose save flag tells whether
// something was changed.
class ServerItemStringsTest : public playerdatatest::PlayerDataTest {
 protected:
  // A database without the new record's starting furniture, so that each test lays out its own.
  void SetUp() override {
    Start();
    access->DeleteUserItem();
    // Without this the collection text would be sent from the new record's list, and the test that
    // expects no field for an empty list would fail.
    save->collectionNumList.clear();
  }

  // Inserts copy `copy` of an item with the given use_flag, position and state05.
  void Own(Category category, int32_t item, int32_t useFlag, int32_t x = 0, int32_t y = 0, int32_t state05 = 0,
           int32_t copy = 0) {
    // The numbers after the item are position and copy, and use_flag comes last. The literal zeros
    // are columns these tests leave unset.
    access->InsertDataItem(static_cast<int32_t>(category), item, x, y, copy, 0, state05, 0, 0, 0, 0, 0, useFlag);
  }

  // An empty result means there is no such copy, so tests check the row exists before reading its
  // columns.
  std::optional<Tbl_User_Item> Row(Category category, int32_t item, int32_t copy = 0) {
    return access->GetDataItemOne(static_cast<int32_t>(category), item, copy);
  }

  // The text sent under a field, or none when the field is absent.
  static std::optional<std::string> Field(const ServerItemStrings::Pairs& pairs, const std::string& name) {
    // Names sit at even places with their values right after them. A null value is returned as an
    // empty text, so that none can only mean the field is absent.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      if (pairs[i] == name) return pairs[i + 1].value_or("");
    }
    return std::nullopt;
  }

  // Builds one category's text on its own, asking the code under test whether that category starts
  // with a position.
  static std::optional<std::string> Furniture(Category category, const std::string& field) {
    ServerItemStrings::Pairs pairs;
    ServerItemStrings::UpdateItemStatus(category, ServerItemStrings::StartsWithPosition(category), pairs, field);
    return Field(pairs, field);
  }

  // Adds no separator itself, so callers put the "_" inside the piece.
  static std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  }

  ServerItemStrings items;
};

// Each item's state is its use_flag plus one: -1 is not owned, 0 owned but not in use, 1 in use.
// Bed 3 supplies the leading "50_60_1", then come 22 states, of which items 1 to 3 read 0, -1 and
// 1.
TEST_F(ServerItemStringsTest, FurnitureTextsCarryThePositionThenEveryItemsState) {
  Own(Category::Bed, 1, -1);
  Own(Category::Bed, 3, 0, 50, 60, 1);
  Own(Category::Bed, 5, -1, 0, 0, 0, 1);  // only copy 1 of item 5: not owned as far as the server is told
  EXPECT_EQ(Furniture(Category::Bed, "house"), "50_60_1_0_-1_1" + Repeat("_-1", 19));

  EXPECT_EQ(Furniture(Category::Food, "food"), std::nullopt) << "a category without rows sends nothing";
  Own(Category::Food, 2, 0, 9, 9, 1);
  EXPECT_EQ(Furniture(Category::Food, "food"), "-1_1" + Repeat("_-1", 5)) << "food has no position";

  // The state05 value 2 marks the last used piece and follows its position as the third number.
  // Bowl 4 itself reads 0, as it is owned but not in use.
  Own(Category::Bowl, 4, -1, 7, 8, 2);  // nothing in use: the last used piece gives the position
  EXPECT_EQ(Furniture(Category::Bowl, "bowl"), "7_8_2_-1_-1_-1_0" + Repeat("_-1", 3));

  ServerItemStrings::Pairs all;
  ServerItemStrings::UpdateFurnitureStatus(all);
  EXPECT_EQ(all.size(), 6u) << "house, bowl and food only";
}

TEST_F(ServerItemStringsTest, DecorationSaleAndCollectionTexts) {
  Own(Category::Decoration, 3, -1, 0, 0, 0, 1);
  ServerItemStrings::Pairs pairs;
  ServerItemStrings::UpdateItemStatusJoin(pairs);
  // An empty text differs from an absent field: the category has a row here, but only copy 1.
  EXPECT_EQ(Field(pairs, "deco_state"), "") << "decorations exist, but none with copy number 0";

  Own(Category::Decoration, 7, 0, 10, 20, 1);
  Own(Category::Decoration, 2, -1);
  pairs.clear();
  ServerItemStrings::UpdateItemStatusJoin(pairs);
  // Each record is item, state, x, y and state05, with "&" between records. Item 7 was inserted
  // first, yet item 2 leads.
  EXPECT_EQ(Field(pairs, "deco_state"), "2_0_0_0_0&7_1_10_20_1") << "in database order";

  access->InsertDataItem(static_cast<int32_t>(Category::Sale), 4, 1, 2, 1, 0, 0, 600, 300, 8, 9, 10, 0);
  pairs.clear();
  ServerItemStrings::UpdateItemStatusSale(pairs);
  // The ten pieces do not follow the column order: the 8 is sent ahead of 600 and 300, while 9 and
  // 10 close the record.
  EXPECT_EQ(Field(pairs, "sale"), "4_1_0_1_2_8_600_300_9_10");

  pairs.clear();
  ServerItemStrings::UpdateCollectionStatus(pairs);
  EXPECT_EQ(Field(pairs, "coll_state"), std::nullopt);
  // The 7 sits at the last index that is sent, so a text cut one too early or too late would not
  // end with it.
  save->collectionNumList.assign(50, 1);
  save->collectionNumList[43] = 7;
  ServerItemStrings::UpdateCollectionStatus(pairs);
  EXPECT_EQ(Field(pairs, "coll_state"), Repeat("1_", 43) + "7") << "the first 44 numbers";
}

TEST_F(ServerItemStringsTest, FurnitureTextsAppliedFromTheServer) {
  // Incoming states are one higher than use_flag, the reverse of the upload: after the position
  // "0_0" and the f of 2, the pieces 0 and 1 become -1 and 0.
  items.SplitItemAsServer(Category::Bowl, "0_0_2_0_1", true);
  ASSERT_TRUE(Row(Category::Bowl, 1) && Row(Category::Bowl, 2));
  EXPECT_EQ(Row(Category::Bowl, 1)->use_flag, -1);
  EXPECT_EQ(Row(Category::Bowl, 1)->state05, 2) << "f 2 marks item 1 as the last used piece";
  EXPECT_EQ(Row(Category::Bowl, 2)->use_flag, 0);
  EXPECT_EQ(Row(Category::Bowl, 2)->state05, 0);
  EXPECT_TRUE(items.save);

  items.SplitItemAsServer(Category::Pool, "5_6", true);
  EXPECT_EQ(Row(Category::Pool, 1)->use_flag, 4) << "too short for a position: every piece is an item";
  EXPECT_EQ(Row(Category::Pool, 2)->use_flag, 5);

  Own(Category::Ground, 1, 0);
  // This category has no position, so the first -1 already belongs to item 1. The 22 pieces run
  // past the category's 12 items, and the surplus is dropped.
  items.SplitItemAsServer(Category::Ground, "-1_-1_" + Repeat("1_", 20), false);
  EXPECT_EQ(Row(Category::Ground, 1)->use_flag, -2) << "owned here, unknown there: reported again";
  EXPECT_FALSE(Row(Category::Ground, 2)) << "not owned: nothing inserted";
  EXPECT_FALSE(Row(Category::Ground, 13)) << "beyond the category's 12 items";
}

// A letter, a decimal and a leading space must each be refused. The second text has a good piece
// for bowl 1 that would turn its use_flag from -1 to 0, so an unchanged row shows that nothing was
// applied early.
TEST_F(ServerItemStringsTest, AMalformedTextChangesNoRow) {
  Own(Category::Bowl, 1, -1);
  for (const std::string text : {"0_0_1_x_1", "0_0_1_1_2.5", "0_0_1_ 1"}) {
    // The log and the save flag are cleared on each pass, so that the checks see this text's
    // result and not the one before.
    log.Clear();
    items.save = false;
    items.SplitItemAsServer(Category::Bowl, text, true);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << text;
    EXPECT_FALSE(items.save) << text;
    EXPECT_EQ(Row(Category::Bowl, 1)->use_flag, -1) << text;
    EXPECT_FALSE(Row(Category::Bowl, 2)) << text;
  }
  log.Clear();
  items.SplitItemAsServerSale(Category::Sale, 85, "1_0_0_0_0_0_0_0_0_0&2_0_0_0_0_x_0_0_0_0");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  EXPECT_FALSE(Row(Category::Sale, 1)) << "the good record before the bad one is not applied either";
}

// Texts are compared instead of rows, since the server only ever sees the texts. They are taken
// before the rows are deleted, which leaves the download as the only source of the new rows.
TEST_F(ServerItemStringsTest, UploadedTextsComeBackTheSame) {
  Own(Category::Bed, 1, -1);
  Own(Category::Bed, 3, 0, 50, 60, 1);
  Own(Category::BackGround, 2, 0);
  access->InsertDataItem(static_cast<int32_t>(Category::Sale), 4, 1, 2, 1, 0, 0, 600, 300, 8, 9, 10, 0);
  access->InsertDataItem(static_cast<int32_t>(Category::Sale), 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  const auto bed = Furniture(Category::Bed, "house");
  const auto wall = Furniture(Category::BackGround, "wall");
  ServerItemStrings::Pairs sale;
  ServerItemStrings::UpdateItemStatusSale(sale);

  access->DeleteUserItem();
  items.SplitItemAsServer(Category::Bed, bed, true);
  items.SplitItemAsServer(Category::BackGround, wall, false);
  items.SplitItemAsServerSale(Category::Sale, 85, Field(sale, "sale"));

  EXPECT_EQ(Furniture(Category::Bed, "house"), bed);
  EXPECT_EQ(Furniture(Category::BackGround, "wall"), wall);
  ServerItemStrings::Pairs again;
  ServerItemStrings::UpdateItemStatusSale(again);
  EXPECT_EQ(Field(again, "sale"), Field(sale, "sale"));

  log.Clear();
  // A sale record needs ten pieces. A short one is passed over silently, whereas a bad number in a
  // full record gives a warning and stops the whole text.
  items.SplitItemAsServerSale(Category::Sale, 85, "9_0_0_0_0_0_0_0_0");
  EXPECT_FALSE(Row(Category::Sale, 9)) << "a record of nine pieces is skipped";
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(ServerItemStringsTest, HamstersFromTheServer) {
  items.LoadCatAsServer("Mugi", -1, 0, 0, 100, 0, 0, 0, 0, 3, 0, false);
  EXPECT_FALSE(Row(Category::Cat, 3)) << "negative strokes and no local row";
  // A size of 0 from the server is replaced by the starting size of the kind.
  items.LoadCatAsServer("Mugi", 5, 2, 0, 0, 60, 30, 1, 90, 3, 0, false);
  ASSERT_TRUE(Row(Category::Cat, 3));
  EXPECT_EQ(Row(Category::Cat, 3)->state04, 115) << "kind 3's new-hamster size";
  EXPECT_EQ(Row(Category::Cat, 3)->state07, 1);
  EXPECT_EQ(Row(Category::Cat, 3)->name, "Mugi");

  access->UpdateDataItem(static_cast<int32_t>(Category::Cat), 3, 0, -3);  // breeding here
  // Strokes 4 lose to the local 5, while the other checked numbers and the name are taken from the
  // server.
  items.LoadCatAsServer("Kome", 4, 9, 0, 120, 10, 20, 0, 30, 3, 0, false);
  const auto row = Row(Category::Cat, 3);
  EXPECT_EQ(row->state01, 5) << "the higher stroke count stays";
  EXPECT_EQ(row->state02, 9);
  EXPECT_EQ(row->state04, 120);
  EXPECT_EQ(row->state05, 10);
  EXPECT_EQ(row->use_flag, -3) << "an existing row keeps its place";
  EXPECT_EQ(row->name, "Kome");

  // The size 100 of this call is taken, but its zeros leave the stored 9, 10, 20 and 30 standing,
  // as the text at the end shows.
  items.LoadCatAsServer("Old", 0, 0, 0, 100, 0, 0, 0, 0, 3, 0, true);
  EXPECT_EQ(Row(Category::Cat, 3)->name, "Kome") << "a migrated hamster does not rename a named row";
  items.LoadCatAsServer("x", 1, 1, 0, 0, 0, 0, 0, 0, 53, 0, false);
  EXPECT_FALSE(Row(Category::Cat, 53));

  // "&" and "_" separate records and pieces, so they are removed from the name when the text is
  // built.
  access->UpdateName(static_cast<int32_t>(Category::Cat), 3, 0, "Ko&me_");
  EXPECT_EQ(ServerItemStrings::CatStateText(), "Kome_5_9_0_100_10_20_1_3_-3_30");
}

// Placed furniture is sent as item, x and y, with -1 for no item and -9999 for no position.
// Categories without a position send the item alone. Decorations fill six places, here one piece
// and five pads.
TEST_F(ServerItemStringsTest, CageLayoutFields) {
  Own(Category::Bowl, 3, 0, 120, -40, 1);
  Own(Category::Ground, 2, 0);
  Own(Category::Decoration, 7, 0, 10, 20, 1);
  Own(Category::Slide, 1, 0);
  for (int32_t kind = 1; kind <= 13; ++kind) {
    access->InsertDataItem(static_cast<int32_t>(Category::Cat), kind, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0);
  }
  const ServerItemStrings::Pairs pairs = ServerItemStrings::UpdateUserOuchiInfo();
  EXPECT_EQ(Field(pairs, "bowl"), "3_120_-40");
  EXPECT_EQ(Field(pairs, "house"), "-1_-9999_-9999");
  EXPECT_EQ(Field(pairs, "floor"), "2");
  EXPECT_EQ(Field(pairs, "curtain"), "-1");
  EXPECT_EQ(Field(pairs, "slider"), "1_-9999_-9999") << "no stored position";
  EXPECT_EQ(Field(pairs, "decoration"), "7_10_20" + Repeat("_-1_-9999_-9999", 5));
  const std::string cats = *Field(pairs, "cats");
  // 15 pairs are 30 numbers with 29 separators between them. The second number varies with the
  // kind although every row was inserted with the same values.
  EXPECT_EQ(std::count(cats.begin(), cats.end(), '_'), 29) << "15 pairs";
  EXPECT_TRUE(cats.ends_with("7_130_8_0_9_0_10_115_11_0_12_0_13_0_-1_-1_-1_-1")) << "13 hamsters, then two pads";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < pairs.size(); i += 2) names.push_back(*pairs[i]);
  // Fields are sent in a fixed order and also for categories without a row, unlike the furniture
  // status texts.
  EXPECT_EQ(names,
            (std::vector<std::string>{"device_id", "cats", "bowl", "curtain", "dangle", "floor", "food", "house", "mat",
                                      "toy", "trimmer", "wall", "window", "decoration", "slider", "wheel", "swing"}));
}

TEST_F(ServerItemStringsTest, CopyNumbers) {
  EXPECT_EQ(ServerItemStrings::GetIdentityNo(Category::Cat, 5), 0);
  access->InsertDataItem(static_cast<int32_t>(Category::Cat), 5, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0);
  access->InsertDataItem(static_cast<int32_t>(Category::Cat), 5, 0, 0, 3, 100, 0, 0, 0, 0, 0, 0, 0);
  // The next copy number is one above the highest, so copies 0 and 3 give 4 and the gap is not
  // filled. An item without copies, or outside its category, gives 0.
  EXPECT_EQ(ServerItemStrings::GetIdentityNo(Category::Cat, 5), 4);
  EXPECT_EQ(ServerItemStrings::GetIdentityNo(Category::Cat, 53), 0);
  EXPECT_EQ(ServerItemStrings::GetIdentityNo(Category::Bowl, 8), 0) << "bowls have 7 items";
  // The first gift becomes copy 0 and the second copy 1, each given its number when it is
  // inserted.
  ServerItemStrings::GetCatGift(Category::Bowl, 2, 0);
  ServerItemStrings::GetCatGift(Category::Bowl, 2, 0);
  ASSERT_TRUE(Row(Category::Bowl, 2, 1));
  EXPECT_EQ(Row(Category::Bowl, 2, 1)->use_flag, -2) << "waiting for its report";
  ServerItemStrings::GetCatGift(Category::Bowl, 9, 0);
  EXPECT_FALSE(Row(Category::Bowl, 9));
  EXPECT_EQ(ServerItemStrings::NewHamsterScale(7), 130);
}

}  // namespace
