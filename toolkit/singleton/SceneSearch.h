#pragma once
// The oldest generation's way to its single instance: search the loaded scenes once, keep what
// was found, and search again on the next read while nothing has been found.

#include "engine/Ref.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/String.h"
#include "toolkit/basic/TypeName.h"

namespace Quillmarsh::Singleton::detail {

template <class T>
T* FindOnce(engine::Ref<T>& slot) {
  if (!slot) slot = engine::FindObjectOfType<T>();
  if (!slot) {
    Debug::Log(Quillmarsh::Basic::String::Append(toolkit::ShortTypeName<T>(), "は存在しません。"));
    return nullptr;
  }
  return slot.get();
}

}  // namespace Quillmarsh::Singleton::detail
