#pragma once
// The hamsters and items of the save database as the server's flat texts: numbers in decimal
// joined by "_", records joined by "&". The status upload posts the hamster, furniture, sale,
// decoration and collection texts and the cage-layout fields built here; the status download
// reads the same texts back and applies them row by row. Also the copy numbers of newly received
// hamsters and items.
//
// In the furniture and decoration texts an item's state is its use_flag + 1: 1 in use, 0 owned,
// -1 not owned (or still waiting for its report); on the way back use_flag is the value - 1.
//
// The app-wide manager carries these operations. Everything works on the live save component's
// database; without one, texts are empty and nothing is written. A downloaded text with a piece
// that is not a whole number is refused whole (one warning, no row changed).

#include <cstdint>
#include <optional>
#include <string>

#include "playerdata/ORMAccess.h"
#include "toolkit/json/JsonOperation.h"

class ServerItemStrings {
 public:
  using CategoryType = ORMAccess::CategoryType;
  using Pairs = Quillmarsh::Json::JsonOperation::Pairs;

  static constexpr int32_t CatKinds = 52;
  static constexpr int32_t SaleCategory = 85;
  static constexpr int32_t CagePairs = 15;

  // Set when a downloaded text changed the save database (also when nothing was inserted).
  bool save = false;

  // ---- upload texts, appended to a pair list as field name then text
  // "cat_state": one record per hamster row.
  static std::string CatStateText();
  // One furniture category: [x_y_f_]v1_..._vN; nothing for a category without rows.
  static void UpdateItemStatus(CategoryType categoryType, bool posUpdate, Pairs& paramsRef,
                               const std::string& postName);
  // Every furniture category but decorations, under its upload field.
  static void UpdateFurnitureStatus(Pairs& paramsRef);
  // "sale": one record of ten numbers per sale row.
  static void UpdateItemStatusSale(Pairs& paramsRef);
  // "deco_state": one record per decoration with copy number 0; sent whenever decorations exist.
  static void UpdateItemStatusJoin(Pairs& paramsRef);
  // "coll_state": the first 44 collection numbers.
  static void UpdateCollectionStatus(Pairs& paramsRef);

  // ---- the cage layout posted to "/friend/updateUserOuchiInfo"
  static Pairs UpdateUserOuchiInfo();
  static std::string SetUseFurnitureData(CategoryType category, bool posSave, int32_t itemNum);

  // ---- download
  void SplitItemAsServer(CategoryType categoryType, const std::optional<std::string>& status, bool xyf);
  void LoadItemAsServer(int32_t itemNo, int32_t useFlagType, CategoryType categoryType, int32_t x, int32_t y,
                        int32_t f);
  void SplitItemAsServerSale(CategoryType categoryType, int32_t category, const std::optional<std::string>& status);
  void LoadItemAsServer(CategoryType categoryType, int32_t category, int32_t itemNo, int32_t identityNo,
                        int32_t useFlagType, int32_t x, int32_t y, int32_t r, int32_t maxTime, int32_t restTime,
                        int32_t state09, int32_t state10);
  void LoadCatAsServer(const std::string& name, int32_t strokeNum, int32_t eatNum, int32_t identityNo, int32_t scale,
                       int32_t coupleTime, int32_t skillTime, int32_t skillUnlock, int32_t feelingTime, int32_t catNo,
                       int32_t useFlag, bool oldHamster);

  // ---- copy numbers
  static int32_t GetIdentityNo(CategoryType category, int32_t itemNo);
  static void GetCatGift(CategoryType category, int32_t itemNo, int32_t scale);
  static int32_t NewHamsterScale(int32_t id) { return ORMAccess::NewHamsterScale(id); }

  // The number of items of a furniture category (its shop category is category + 40).
  static int32_t ItemCount(CategoryType category);
  // Whether the category's upload text starts with the representative piece's position.
  static bool StartsWithPosition(CategoryType category);
};
