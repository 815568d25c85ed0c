#pragma once
// A stage text from outside the game's own tables (the editor's stored stage, a user-made stage)
// read whole before it is stored or played: the quoted, comma-separated form of one stage record
// gives 17 pieces (and an empty one after the last comma), sixteen decimal numbers and a layout of
// 99 characters of the board's alphabet. Anything else is refused with one warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StageTextCheck {
 public:
  // The record's pieces when the text is a whole stage; none, with one warning naming `source`
  // and the reason, otherwise.
  static std::optional<std::vector<std::string>> Read(std::string_view text, std::string_view source);
};
