#pragma once
// Steps on a scene's optional slots: a prefab's reference that is not set (or whose object is
// gone) is a missing object, and each step does nothing for it.

#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Label.h"

namespace toolkit {

// Shows or hides the object, or the object holding the component.
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& slot, bool shown) {
  if constexpr (std::is_base_of_v<engine::GameObject, T>) {
    SetShown(slot.get(), shown);
  } else if (T* component = slot.get()) {
    SetShown(component->gameObject(), shown);
  }
}

// Writes the label's text.
inline void SetLabelText(const engine::Ref<ui::Label>& label, std::string_view text) {
  if (ui::Label* target = label.get()) target->SetText(text);
}

}  // namespace toolkit
