#include "device/JavaBridge.h"

#include <sstream>

#include "device/DeviceProfile.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/World.h"

namespace device {
namespace {

struct Registry {
  // Shared and const, so a class handle made earlier keeps working on its old definition after the
  // name is replaced or unregistered.
  std::map<std::string, std::shared_ptr<const JavaClassDefinition>> classes;
  std::vector<JavaCall> calls;
  bool defaultsRegistered = false;
};

Registry& registry() {
  static Registry r;
  // A function-local static runs its initialiser once, so the reset is hooked up on first use and
  // not again on later calls.
  static const bool registered = [] {
    engine::World::AddStaticReset([] { JavaBridge::Reset(); });
    return true;
  }();
  (void)registered;
  return r;
}

void RegisterSystemClasses() {
  JavaClassDefinition version;
  // The getter reads the profile at each access, so an API level edited later is seen without
  // registering the class again.
  version.staticFields["SDK_INT"] = [] { return JavaValue(static_cast<int32_t>(Device::profile().apiLevel)); };
  registry().classes["android.os.Build$VERSION"] = std::make_shared<const JavaClassDefinition>(std::move(version));
}

void EnsureDefaults() {
  Registry& r = registry();
  if (r.defaultsRegistered) return;
  // Set before registering anything, because Register calls back into this function and would
  // otherwise recurse. It also fixes the platform decision: a profile changed afterwards has no
  // effect on which classes exist until Reset.
  r.defaultsRegistered = true;
  if (engine::Application::platform() != engine::RuntimePlatform::Android || Device::profile().platform != "Android") {
    return;  // not a phone: no Java at all
  }
  RegisterSystemClasses();
  if (Device::profile().plugin.installed) plugin::RegisterMakerPlugin();
}

// Joins arguments for error texts, without quote marks: the int 1 and the string "a" give "1, a".
std::string Quote(const JavaArgs& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].ToText();
  return out;
}

}  // namespace

std::string JavaValue::ToText() const {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          // Needs its own branch, since a stream would print a bool as 1 or 0.
          return x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return x;
        } else {
          // Default stream formatting keeps six significant digits: 2.625f reads "2.625".
          std::ostringstream s;
          s << x;
          return s.str();
        }
      },
      v_);
}

JavaValue JavaMethodTable::Call(const std::string& method, const JavaArgs& args) {
  auto it = methods_.find(method);
  if (it == methods_.end()) throw JavaException("java.lang.NoSuchMethodError: " + className_ + "." + method);
  return it->second(args);
}

void JavaBridge::Register(const std::string& className, JavaClassDefinition definition) {
  // Defaults go in first so that this definition replaces one of the same name; registered later,
  // they would overwrite it. Unregister does the same so that an erased default stays gone.
  EnsureDefaults();
  registry().classes[className] = std::make_shared<const JavaClassDefinition>(std::move(definition));
}

void JavaBridge::Unregister(const std::string& className) {
  EnsureDefaults();
  registry().classes.erase(className);
}

bool JavaBridge::IsRegistered(const std::string& className) { return Find(className) != nullptr; }

std::shared_ptr<const JavaClassDefinition> JavaBridge::Find(const std::string& className) {
  EnsureDefaults();
  auto it = registry().classes.find(className);
  return it == registry().classes.end() ? nullptr : it->second;
}

void JavaBridge::Record(JavaCall call) { registry().calls.push_back(std::move(call)); }

std::vector<JavaCall> JavaBridge::calls() { return registry().calls; }

int JavaBridge::Count(const std::string& className, const std::string& member) {
  return static_cast<int>(CallsTo(className, member).size());
}

std::vector<JavaCall> JavaBridge::CallsTo(const std::string& className, const std::string& member) {
  std::vector<JavaCall> out;
  for (const JavaCall& c : registry().calls) {
    if (c.className == className && c.member == member) out.push_back(c);
  }
  return out;
}

void JavaBridge::ClearCalls() { registry().calls.clear(); }

void JavaBridge::Reset() {
  registry().classes.clear();
  registry().calls.clear();
  registry().defaultsRegistered = false;
  plugin::ResetMakerPlugin();
}

// Find can use name_ here because name_ is declared before definition_ and so is initialised
// first. The lookup is recorded even when the constructor then throws.
JavaClass::JavaClass(std::string className) : name_(std::move(className)), definition_(JavaBridge::Find(name_)) {
  JavaBridge::Record({JavaCall::Kind::FindClass, name_, "", {}, definition_ != nullptr});
  if (!definition_) throw JavaException("java.lang.ClassNotFoundException: " + name_);
}

JavaValue JavaClass::Invoke(const std::string& method, const JavaArgs& args) const {
  auto it = definition_->staticMethods.find(method);
  if (it == definition_->staticMethods.end()) {
    JavaBridge::Record({JavaCall::Kind::CallStatic, name_, method, args, false});
    throw JavaException("java.lang.NoSuchMethodError: static " + name_ + "." + method + "(" + Quote(args) + ")");
  }
  try {
    JavaValue result = it->second(args);
    // Recorded after the method returns, so calls the method itself makes through the bridge come
    // earlier in the list. The flag tells only whether the method ran; a result of the wrong type
    // is thrown later by JavaCast and still counts as ok here.
    JavaBridge::Record({JavaCall::Kind::CallStatic, name_, method, args, true});
    return result;
  } catch (...) {
    JavaBridge::Record({JavaCall::Kind::CallStatic, name_, method, args, false});
    throw;
  }
}

JavaValue JavaClass::Field(const std::string& field) const {
  auto it = definition_->staticFields.find(field);
  const bool found = it != definition_->staticFields.end();
  JavaBridge::Record({JavaCall::Kind::GetStatic, name_, field, {}, found});
  if (!found) throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + field);
  return it->second();
}

JavaObject::JavaObject(std::string className, const JavaArgs& constructorArgs) : className_(std::move(className)) {
  const auto definition = JavaBridge::Find(className_);
  // A class without a constructor function counts as found but not constructible, and gets a
  // different exception from an unknown class.
  const bool ok = definition != nullptr && definition->construct != nullptr;
  JavaBridge::Record({JavaCall::Kind::Construct, className_, "", constructorArgs, ok});
  if (!definition) throw JavaException("java.lang.ClassNotFoundException: " + className_);
  if (!definition->construct) throw JavaException("java.lang.NoSuchMethodError: " + className_ + ".<init>");
  instance_ = definition->construct(constructorArgs);
  if (!instance_) throw JavaException("java.lang.InstantiationException: " + className_);
}

// An unknown method is thrown by the instance's own Call, so one catch records both that and a
// method that fails.
JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
  try {
    JavaValue result = instance_->Call(method, args);
    JavaBridge::Record({JavaCall::Kind::Call, className_, method, args, true});
    return result;
  } catch (...) {
    JavaBridge::Record({JavaCall::Kind::Call, className_, method, args, false});
    throw;
  }
}

}  // namespace device
