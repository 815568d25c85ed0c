/*
 * Creates the host object, marks it to survive scene loads, then attaches the component; each call
 * makes another one.
 */
#include "toolkit/json/qm/JsonThread.h"

#include "engine/GameObject.h"

namespace QM::Json {

JsonThread* JsonThread::Create() {
  engine::GameObject* object = engine::GameObject::Create("Json Thread");
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<JsonThread>();
}

}  // namespace QM::Json
