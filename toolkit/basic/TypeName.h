#pragma once
// The short name of a C++ type, as the game's log lines show it: "Quill::Android::AlertDialog"
// is "AlertDialog", "Foo<Bar>" keeps its template arguments.

#include <string>
#include <typeinfo>

namespace toolkit {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace toolkit
