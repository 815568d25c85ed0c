#pragma once
// One dress part picture of the animated hamster. Its picture is named after the type, the item
// and the picture's number within the item: type name + "_" + item + "_" + (no + 1), so the second
// picture of clothes item 5 is "clothes_5_2". Item 0 is no item: the picture name is emptied and
// nothing is drawn.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class DressUp : public engine::Component {
 public:
  enum class Type : int32_t { head = 0, clothes = 1, face = 2, Max = 3 };
  // Which picture of an item the part shows (an item can consist of several pictures).
  enum class No : int32_t { _1 = 0, _2, _3, _4, _5, _6, _7, _8, _9 };

  // Items per type: head, clothes, face, and none for Max.
  static constexpr std::array<int32_t, 4> TypeItemMax = {16, 16, 16, 0};

  engine::Ref<ui::Sprite> sprite;  // taken from the same object when empty
  Type type = Type::head;
  No no = No::_1;
  bool set = true;  // cleared when the part re-reads its name

  // The type's name ("head", "clothes", "face"); "" for Max and outside.
  static std::string TypeName(Type type);
  // The number of dress items of a type; 0 for a type outside the table.
  static int32_t GetTypeMaxNum(Type type);
  static int32_t GetTypeMaxNum(int32_t type);
  // The picture name of picture `no` (0-based) of an item of a type ("clothes_5_2").
  static std::string GetSpriteName(Type type, int32_t itemNo, int32_t no);

  int32_t ItemNo() const { return itemNo; }
  // Shows item n of the part's type; 0 or a number beyond the type's items draws nothing.
  void ItemNo(int32_t n);
  // Re-reads the part's type and picture number from its picture name. A name of fewer than three
  // pieces, or whose third piece is not a number, leaves both as they were.
  void Set();

 private:
  ui::Sprite* Picture();

  int32_t itemNo = 0;
};
