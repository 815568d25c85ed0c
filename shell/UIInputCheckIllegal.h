#pragma once
// Keeps the server's separators out of player text: "&" and "_" are removed from entered names
// and from hamster names before they are joined into server texts.

#include <string>
#include <vector>

#include "engine/Component.h"

class UIInputCheckIllegal : public engine::Component {
 public:
  static inline const std::vector<char> IllegalList{'&', '_'};

  // Bound to an input field's change notice: cleans the value of the field that sent it.
  void CheckIllegal();
  // Removes the separators from `text` and returns the result; an empty text gives the empty
  // text and is left as it was.
  static std::string CheckIllegalReflect(std::string& text);

  const engine::MessageTable& Messages() const override;
};
