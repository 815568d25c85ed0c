#pragma once
// The separators of the server's item texts ("&" between records, "_" between fields): player
// text (entered names, hamster names) has them removed before it is joined into such a text.

#include <string>
#include <vector>

class ServerTextSeparators {
 public:
  static inline const std::vector<char> List{'&', '_'};

  // Removes the separators from `text` and returns the result; an empty text gives the empty
  // text and is left as it was.
  static std::string Remove(std::string& text);
};
