#pragma once
// Handles on the Java side, as the plug-in layer holds them: a class handle for static calls and
// an object handle for instance calls. Making a handle fails (null) when the class does not
// exist; a call yields nothing when it fails, and a typed call also when the result has another
// type. A Java null text reads as "".

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "toolkit/android/JavaBridge.h"

namespace toolkit::java {

namespace detail {
template <class R>
std::optional<R> As(const std::optional<Value>& result) {
  if (!result) return std::nullopt;
  if constexpr (std::is_same_v<R, std::string>) {
    if (std::holds_alternative<std::monostate>(*result)) return std::string();
  }
  if (const R* value = std::get_if<R>(&*result)) return *value;
  return std::nullopt;
}
}  // namespace detail

class JavaClass {
 public:
  static std::shared_ptr<JavaClass> Find(const std::string& className);
  const std::string& name() const { return name_; }

  // False when the call failed.
  bool CallStatic(const std::string& method, const Args& args = {}) const;
  template <class R>
  std::optional<R> CallStatic(const std::string& method, const Args& args = {}) const {
    Bridge* bridge = Bridge::Current();
    return bridge == nullptr ? std::nullopt : detail::As<R>(bridge->CallStatic(name_, method, args));
  }
  template <class R>
  std::optional<R> GetStatic(const std::string& field) const {
    Bridge* bridge = Bridge::Current();
    return bridge == nullptr ? std::nullopt : detail::As<R>(bridge->GetStatic(name_, field));
  }

 private:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

class JavaObject {
 public:
  // Constructs the class with the arguments; null when the class is missing or construction failed.
  static std::shared_ptr<JavaObject> New(const std::string& className, const Args& args = {});
  ~JavaObject();
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  bool Call(const std::string& method, const Args& args = {}) const;
  template <class R>
  std::optional<R> Call(const std::string& method, const Args& args = {}) const {
    return detail::As<R>(bridge_->Call(id_, method, args));
  }

 private:
  JavaObject(std::shared_ptr<Bridge> bridge, ObjectId id) : bridge_(std::move(bridge)), id_(id) {}
  std::shared_ptr<Bridge> bridge_;  // the bridge that made the object releases it
  ObjectId id_;
};

}  // namespace toolkit::java
