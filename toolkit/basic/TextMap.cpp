/*
 * Looks keys up by scanning a vector from the front, which is what keeps the order of adding. Add
 * refuses a key already there, so the first match is the only one.
 */
#include "toolkit/basic/TextMap.h"

#include <algorithm>

namespace Quillmarsh::Basic {

// The pointer leads into the vector; do not keep it across Add or Remove.
const TextMap::Value* TextMap::Find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return &value;
  }
  return nullptr;
}

bool TextMap::Add(std::string key, Value value) {
  if (Contains(key)) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

bool TextMap::Remove(std::string_view key) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

bool TextMap::Replace(std::string_view key, Value value) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  it->second = std::move(value);
  return true;
}

}  // namespace Quillmarsh::Basic
