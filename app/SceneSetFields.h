#pragma once
// The fields that the scene builders set on the game's components: object references, windows,
// widgets, templates, animations and lists that no code of the component fills in itself. One
// declaration per component type in SceneSetFields.cpp says which of its fields every scene that
// holds it must set, and which a scene may leave empty, with the reason. The scene builders and
// the crawl of the whole game read the same table; the comment atop each builder names the fields
// it owes from here, so a field added here is added there too.

#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace app {

struct SceneSetField {
  const char* name;
  // Why a scene may leave the field empty; nullptr when every scene holding the component sets it.
  const char* leftEmpty = nullptr;
  bool (*isSet)(const engine::Component& component) = nullptr;  // only asked of a component of its type
};

struct SceneSetComponent {
  const char* component;  // the class name
  bool (*holds)(const engine::Component& component) = nullptr;
  std::vector<SceneSetField> fields;
};

const std::vector<SceneSetComponent>& SceneSetFields();

// The fields of `component` that its scene must set and left empty; none for a component the
// table does not list.
std::vector<std::string> UnsetSceneFields(const engine::Component& component);

}  // namespace app
