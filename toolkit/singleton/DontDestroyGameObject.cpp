/*
 * Asks the engine, on waking, to keep the owning object.
 */
#include "toolkit/singleton/DontDestroyGameObject.h"

#include "engine/GameObject.h"

namespace Quill {

void DontDestroyGameObject::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace Quill
