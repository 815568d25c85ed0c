/*
 * Cuts the argument text that HAMSTER_ENUM stringizes into bare names, so that MakeEnumMembers can
 * pair name i with value i.
 */
#include "toolkit/basic/EnumMembers.h"

namespace toolkit::detail {

std::vector<std::string_view> SplitEnumNames(std::string_view names) {
  std::vector<std::string_view> split;
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // The view points into names, which must outlive the list; the macro passes a string literal.
    split.push_back(name);
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  return split;
}

}  // namespace toolkit::detail
