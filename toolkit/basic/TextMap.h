#pragma once
// A map of text to text that enumerates its keys in the order they were added; a value may be
// absent. Form fields are built from it in that order.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmarsh::Basic {

class TextMap {
 public:
  using Value = std::optional<std::string>;
  using Entry = std::pair<std::string, Value>;

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The value under key (which may itself be absent), or null when the key is not in the map.
  const Value* Find(std::string_view key) const;
  // False (and no change) when the key is already there.
  bool Add(std::string key, Value value);
  bool Remove(std::string_view key);
  // Replaces the value of a key already there, in its place; false (and no change) when it is not.
  bool Replace(std::string_view key, Value value);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const TextMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Quillmarsh::Basic
