#include "ui/Root.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace ui {

std::vector<Root*> Root::list() { return engine::FindObjectsOfType<Root>(); }

void Root::Broadcast(const std::string& method, const engine::MessageValue& value) {
  // Handles: a receiver may destroy a root or add one while the message goes round.
  std::vector<engine::Ref<Root>> roots;
  for (Root* r : list()) roots.emplace_back(r);
  for (const auto& r : roots) {
    if (r && r->gameObject() != nullptr) r->gameObject()->BroadcastMessage(method, value);
  }
}

}  // namespace ui
