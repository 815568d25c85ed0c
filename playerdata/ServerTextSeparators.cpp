#include "playerdata/ServerTextSeparators.h"

#include <algorithm>

std::string ServerTextSeparators::Remove(std::string& text) {
  if (text.empty()) return {};
  // Both separators are single bytes that never occur inside a longer UTF-8 character.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (std::find(List.begin(), List.end(), c) == List.end()) clean += c;
  }
  text = clean;
  return clean;
}
