/*
 * Class handles store just a name and ask for the current bridge at each call, so they follow a
 * replaced bridge. Object handles keep the bridge that issued their id, and use it for calls and
 * for the release.
 */
#include "toolkit/android/JavaHandles.h"

namespace toolkit::java {
std::shared_ptr<JavaClass> JavaClass::Find(const std::string& className) {
  Bridge* bridge = Bridge::Current();
  if (bridge == nullptr || !bridge->HasClass(className)) return nullptr;
  return std::shared_ptr<JavaClass>(new JavaClass(className));
}

bool JavaClass::CallStatic(const std::string& method, const Args& args) const {
  Bridge* bridge = Bridge::Current();
  // A Java null or missing result still arrives as a Value, so it counts as success; only an empty
  // optional is failure.
  return bridge != nullptr && bridge->CallStatic(name_, method, args).has_value();
}

std::shared_ptr<JavaObject> JavaObject::New(const std::string& className, const Args& args) {
  std::shared_ptr<Bridge> bridge = Bridge::CurrentShared();
  if (!bridge) return nullptr;
  const std::optional<ObjectId> id = bridge->NewObject(className, args);
  if (!id) return nullptr;
  return std::shared_ptr<JavaObject>(new JavaObject(std::move(bridge), *id));
}

JavaObject::~JavaObject() { bridge_->ReleaseObject(id_); }

bool JavaObject::Call(const std::string& method, const Args& args) const {
  return bridge_->Call(id_, method, args).has_value();
}

}  // namespace toolkit::java
