#include "cage/DressUp.h"

#include <charconv>

#include "engine/GameObject.h"
#include "toolkit/Debug.h"
#include "ui/Sprite.h"

namespace {

constexpr const char* kTypeNames[] = {"head", "clothes", "face"};

}  // namespace

int32_t DressUp::GetTypeMaxNum(Type type) { return GetTypeMaxNum(static_cast<int32_t>(type)); }

int32_t DressUp::GetTypeMaxNum(int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(TypeItemMax.size())) return 0;
  return TypeItemMax[static_cast<size_t>(type)];
}

std::string DressUp::SpriteName(Type type, int32_t itemNo) {
  const auto index = static_cast<size_t>(type);
  if (index >= std::size(kTypeNames)) return "";
  return std::string("dress_") + kTypeNames[index] + "_" + std::to_string(itemNo);
}

void DressUp::ItemNo(int32_t n) {
  if (n < 0 || n > GetTypeMaxNum(type)) {
    Debug::LogWarning("DressUp: no dress item " + std::to_string(n) + " of type " +
                      std::to_string(static_cast<int32_t>(type)));
    return;
  }
  itemNo_ = n;
  if (ui::Sprite* sprite = gameObject()->GetComponent<ui::Sprite>()) sprite->SetSpriteName(SpriteName(type, n));
  gameObject()->SetActive(n > 0);
}

void DressUp::Set() {
  const ui::Sprite* sprite = gameObject()->GetComponent<ui::Sprite>();
  if (sprite == nullptr) return;
  const std::string& name = sprite->spriteName();
  for (size_t t = 0; t < std::size(kTypeNames); ++t) {
    const std::string prefix = std::string("dress_") + kTypeNames[t] + "_";
    if (name.rfind(prefix, 0) != 0) continue;
    int32_t number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || first == last) return;
    type = static_cast<Type>(t);
    itemNo_ = number;
    return;
  }
}
