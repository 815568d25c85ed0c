/*
 * Translates between a part's slot and its picture name. Set reads type and picture number out of
 * the current name, and ItemNo builds a new name from them for another item, so the slot must be
 * right before ItemNo is called.
 */
#include "cage/DressUp.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/text/SplitText.h"
#include "toolkit/Debug.h"

namespace {

constexpr const char* kTypeNames[] = {"head", "clothes", "face"};

}  // namespace

std::string DressUp::TypeName(Type type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kTypeNames) ? kTypeNames[index] : "";
}

int32_t DressUp::GetTypeMaxNum(Type type) { return GetTypeMaxNum(static_cast<int32_t>(type)); }

int32_t DressUp::GetTypeMaxNum(int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(TypeItemMax.size())) return 0;
  return TypeItemMax[static_cast<size_t>(type)];
}

std::string DressUp::GetSpriteName(Type type, int32_t itemNo, int32_t no) {
  return TypeName(type) + "_" + std::to_string(itemNo) + "_" + std::to_string(no + 1);
}

// Looks the sprite up once and keeps it; the result is null if the object has none, which callers
// check.
ui::Sprite* DressUp::Picture() {
  if (!sprite) sprite = gameObject()->GetComponent<ui::Sprite>();
  return sprite.get();
}

void DressUp::ItemNo(int32_t n) {
  ui::Sprite* picture = Picture();
  if (picture == nullptr) return;
  // The number is kept even when it is out of range and nothing is drawn.
  itemNo = n;
  if (n <= 0 || n > GetTypeMaxNum(type)) {
    picture->SetSpriteName("");
  } else {
    picture->SetSpriteName(GetSpriteName(type, n, static_cast<int32_t>(no)));
  }
}

void DressUp::Set() {
  ui::Sprite* picture = Picture();
  if (picture == nullptr) return;
  const std::string name = picture->spriteName();
  const std::vector<std::string_view> pieces = engine::text::SplitText(name, '_');
  if (pieces.size() < 3) {
    Debug::LogWarning("DressUp: the part picture \"" + name + "\" is not named type_item_number; it keeps its slot");
    return;
  }
  int32_t number = 0;
  const std::string_view third = pieces[2];
  const auto [end, error] = std::from_chars(third.data(), third.data() + third.size(), number);
  // Names count pictures from 1 and No from 0, so only 1 to 9 pass; "clothes_5_2" gives 1, and
  // GetSpriteName adds the 1 back.
  if (error != std::errc{} || end != third.data() + third.size() || number < 1 ||
      number > static_cast<int32_t>(No::_9) + 1) {
    Debug::LogWarning("DressUp: the part picture \"" + name + "\" has no picture number; it keeps its slot");
    return;
  }
  for (size_t t = 0; t < std::size(kTypeNames); ++t) {
    // An unknown first piece matches nothing and leaves the type unchanged.
    if (pieces[0] == kTypeNames[t]) type = static_cast<Type>(t);
  }
  no = static_cast<No>(number - 1);
  set = false;
}
