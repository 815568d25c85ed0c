#pragma once
// A scene-object template kept in the asset store: a name and a builder that fills a new root
// object (components, children, settings). Instantiate makes one copy in the current scene; the
// copy wakes (Awake, OnEnable) only once it is built whole, as a copied object does.

#include <functional>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace engine {

class Prefab : public Asset {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab(std::string name, Builder build) : Asset(std::move(name)), build_(std::move(build)) {}

  // A new object named after the prefab under `parent` (a root when none). A builder that throws
  // leaves nothing behind: the error is logged and the answer is null.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  Builder build_;
};

}  // namespace engine
