#pragma once
// One dress part of the animated hamster: a sprite child of the hamster that shows the dress item
// of its type, named "dress_" + the type's name + "_" + the item number ("dress_head_3"); item 0
// is no item and hides the part.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"

class DressUp : public engine::Component {
 public:
  enum class Type : int32_t { head = 0, clothes = 1, face = 2, Max = 3 };

  // Items per type: head, clothes, face, and none for Max.
  static constexpr std::array<int32_t, 4> TypeItemMax = {16, 16, 16, 0};

  // The number of dress items of a type; 0 for a type outside the table.
  static int32_t GetTypeMaxNum(Type type);
  static int32_t GetTypeMaxNum(int32_t type);
  // The sprite name of an item of a type ("dress_face_2").
  static std::string SpriteName(Type type, int32_t itemNo);

  Type type = Type::head;

  // The item shown; 0 none.
  int32_t ItemNo() const { return itemNo_; }
  // Shows item n of the part's type (0 hides the part); a number outside the type's items is
  // refused with a warning.
  void ItemNo(int32_t n);
  // Re-reads the part's type and number from its sprite's name; a name of another form leaves
  // both as they were.
  void Set();

 private:
  int32_t itemNo_ = 0;
};
