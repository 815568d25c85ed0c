#pragma once
// The middle generation's collection helpers: the same operations as Quillmarsh::Basic::Collection,
// plus removal of missing elements.

#include <vector>

#include "toolkit/basic/Collection.h"

namespace Quill {

class CollectionsCustom : public Quillmarsh::Basic::Collection {
 public:
  // Removes every missing element, last index first, and returns the same list; null for a
  // missing or empty list.
  template <class T>
  static std::vector<T>* RemoveAtNull(std::vector<T>* list) {
    if (IsNullOrEmpty(list)) return nullptr;
    for (std::size_t i = list->size(); i-- > 0;) {
      if (Quillmarsh::Basic::detail::IsAbsent((*list)[i])) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
  }
};

}  // namespace Quill
