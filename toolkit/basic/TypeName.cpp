/*
 * Demangles a type's runtime name and cuts off its enclosing namespaces and classes.
 */
#include "toolkit/basic/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace toolkit {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so free has to release it.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
  // The last "::" outside template brackets starts the short name.
  int depth = 0;
  std::size_t start = 0;
  // In "A::Foo<B::C>" the second "::" sits at depth 1 and is passed over, which gives "Foo<B::C>".
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace toolkit
