#pragma once
// Base of the oldest generation's plug-in components: a DontDestroySingleton holding one class
// handle per type, by default "com.quillmarsh.bridgeplugin." followed by the type's short name.
// Failures are logged and reported by a false or default result.

#include <memory>
#include <string>

#include "device/JavaBridge.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/android/JavaFailure.h"
#include "toolkit/basic/String.h"
#include "toolkit/basic/TypeName.h"
#include "toolkit/singleton/DontDestroySingleton.h"

namespace Quillmarsh::Singleton {

template <class T>
class DontDestroyAndroidSingleton : public DontDestroySingleton<T> {
 public:
  static constexpr const char* kPluginPackage = "com.quillmarsh.bridgeplugin";

  // The cached class, looked up on first need; null (logged) while the class is missing.
  std::shared_ptr<device::JavaClass> GetPlugin() {
    RegisterReset();
    if (!plugin) {
      const std::string name = Quillmarsh::Basic::String::Append(kPluginPackage, ".", toolkit::ShortTypeName<T>());
      plugin = LookUp(name);
      if (!plugin) Debug::Log(Quillmarsh::Basic::String::Append(name, "は存在しません。"));
    }
    return plugin;
  }
  // Looks up another class when none is held or the name differs from the last one asked for;
  // a failed lookup keeps the class held before.
  std::shared_ptr<device::JavaClass> GetPlugin(const std::string& name) {
    RegisterReset();
    if (!plugin || name != className) {
      className = name;
      if (auto found = LookUp(name)) plugin = std::move(found);
      else Debug::Log(Quillmarsh::Basic::String::Append(name, "は存在しません。"));
    }
    return plugin;
  }

  bool CallStaticAction(const std::string& methodName, const device::JavaArgs& args = {}) {
    const auto javaClass = GetPlugin();
    if (!javaClass) return false;
    if (toolkit::java::TryRun([&] { javaClass->CallStatic(methodName, args); })) return true;
    Debug::Log("GetPlugin().CallStatic(methodName, args)の実行に失敗しました。");
    return false;
  }
  template <class R>
  R CallStaticFunc(const std::string& methodName, R defaultReturn, const device::JavaArgs& args = {}) {
    const auto javaClass = GetPlugin();
    if (!javaClass) return defaultReturn;
    if (auto result = toolkit::java::Try<R>([&] { return javaClass->template CallStatic<R>(methodName, args); })) {
      return *result;
    }
    Debug::Log("GetPlugin().CallStatic<T>(methodName, args)の実行に失敗しました。");
    return defaultReturn;
  }

 protected:
  static inline std::shared_ptr<device::JavaClass> plugin;
  static inline std::string className;

 private:
  static std::shared_ptr<device::JavaClass> LookUp(const std::string& name) {
    return toolkit::java::Try<std::shared_ptr<device::JavaClass>>(
               [&] { return std::make_shared<device::JavaClass>(name); })
        .value_or(nullptr);
  }
  static void RegisterReset() {
    static const bool registered = (engine::World::AddStaticReset([] {
                                      plugin.reset();
                                      className.clear();
                                    }),
                                    true);
    (void)registered;
  }
};

}  // namespace Quillmarsh::Singleton
