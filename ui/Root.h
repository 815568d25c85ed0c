#pragma once
// Marks the top of a UI tree. The roots can be listed, and a message can be broadcast to every
// root and all active objects below it (the text table does so with "OnLocalize" when the
// language changes).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Messages.h"

namespace ui {

class Root : public engine::Component {
 public:
  // Every root on an active object, in creation order.
  static std::vector<Root*> list();
  // Sends the message to each root's object and everything active below it, no receiver
  // required.
  static void Broadcast(const std::string& method, const engine::MessageValue& value = {});
};

}  // namespace ui
