#pragma once
// Keeps the server's separators out of an input field's text: "&" and "_" are removed from the
// entered value (ServerTextSeparators, which the server texts' writers call too).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "playerdata/ServerTextSeparators.h"

class UIInputCheckIllegal : public engine::Component {
 public:
  static inline const std::vector<char>& IllegalList = ServerTextSeparators::List;

  // Bound to an input field's change notice: cleans the value of the field that sent it.
  void CheckIllegal();
  // Removes the separators from `text` and returns the result; an empty text gives the empty
  // text and is left as it was.
  static std::string CheckIllegalReflect(std::string& text) { return ServerTextSeparators::Remove(text); }

  const engine::MessageTable& Messages() const override;
};
