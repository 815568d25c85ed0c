#pragma once
// Base of the middle generation's plug-in components: a single instance (Quill::Singleton) that
// owns one Java object and one Java class handle of the plug-in class its subclass names. The
// static calls act on the scene's instance and never let a plug-in failure out: without an
// instance, an object or a class, or when the call fails, they do nothing and yield the result
// type's default.

#include <memory>
#include <string>

#include "device/JavaBridge.h"
#include "toolkit/android/JavaFailure.h"
#include "toolkit/singleton/Singleton.h"

namespace Quill::Android {

template <class T>
class AndroidBase : public Quill::Singleton<T> {
 public:
  static constexpr const char* Split = "_";  // between the entries of joined lists sent to the plug-in

  AndroidBase() = default;
  AndroidBase(const AndroidBase& other) : Quill::Singleton<T>(other) {}  // a copy makes its own handles

  // The fully qualified Java class name.
  virtual std::string ClassName() const = 0;

  static device::JavaObject* AJO() {
    T* instance = Quill::Singleton<T>::Instance();
    return instance != nullptr ? instance->ajo.get() : nullptr;
  }
  static device::JavaClass* AJC() {
    T* instance = Quill::Singleton<T>::Instance();
    return instance != nullptr ? instance->ajc.get() : nullptr;
  }

  // Makes the instance's Java object on first need; false without an instance or when it cannot
  // be made (tried again next time).
  static bool ExistAndroidJavaObject() {
    T* instance = Quill::Singleton<T>::Instance();
    if (instance == nullptr) return false;
    if (!instance->ajo) {
      instance->ajo = toolkit::java::Try<std::shared_ptr<device::JavaObject>>([&] {
                        return std::make_shared<device::JavaObject>(instance->ClassName());
                      }).value_or(nullptr);
    }
    return instance->ajo != nullptr;
  }
  static bool ExistAndroidJavaClass() {
    T* instance = Quill::Singleton<T>::Instance();
    if (instance == nullptr) return false;
    if (!instance->ajc) {
      instance->ajc = toolkit::java::Try<std::shared_ptr<device::JavaClass>>([&] {
                        return std::make_shared<device::JavaClass>(instance->ClassName());
                      }).value_or(nullptr);
    }
    return instance->ajc != nullptr;
  }

  static void Call(const std::string& methodName, const device::JavaArgs& args = {}) {
    if (ExistAndroidJavaObject()) toolkit::java::TryRun([&] { AJO()->Call(methodName, args); });
  }
  template <class R>
  static R Call(const std::string& methodName, const device::JavaArgs& args = {}) {
    if (!ExistAndroidJavaObject()) return R{};
    return toolkit::java::Try<R>([&] { return AJO()->template Call<R>(methodName, args); }).value_or(R{});
  }
  static void CallStatic(const std::string& methodName, const device::JavaArgs& args = {}) {
    if (ExistAndroidJavaClass()) toolkit::java::TryRun([&] { AJC()->CallStatic(methodName, args); });
  }
  template <class R>
  static R CallStatic(const std::string& methodName, const device::JavaArgs& args = {}) {
    if (!ExistAndroidJavaClass()) return R{};
    return toolkit::java::Try<R>([&] { return AJC()->template CallStatic<R>(methodName, args); }).value_or(R{});
  }

  static bool Skip() { return false; }

 protected:
  std::shared_ptr<device::JavaObject> ajo;
  std::shared_ptr<device::JavaClass> ajc;
};

}  // namespace Quill::Android
