#pragma once
// The Java bridge stand-in: Java classes looked up by their fully qualified names among the
// stand-in classes registered here. Two handle kinds, as the platform's bridge has: a class
// handle (static calls and static fields) and an object handle made by constructing a class.
// Every failure throws JavaException, as the platform's bridge does — a class that is not
// registered (java.lang.ClassNotFoundException), a member it does not have
// (java.lang.NoSuchMethodError / NoSuchFieldError), a result of another type
// (java.lang.ClassCastException), or whatever the stand-in itself throws; callers catch it.
//
// On a device whose platform is Android the system class "android.os.Build$VERSION" (SDK_INT
// from the profile's API level) is there, and the maker's plug-in classes too when the profile
// says the plug-in is installed. Every lookup and call is written down for tests.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace device {

// One Java argument or result: null, boolean, int, long, float, double or String.
class JavaValue {
 public:
  using Variant = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}                               // NOLINT
  JavaValue(bool v) : v_(v) {}                               // NOLINT
  JavaValue(int32_t v) : v_(v) {}                            // NOLINT
  JavaValue(int64_t v) : v_(v) {}                            // NOLINT
  JavaValue(float v) : v_(v) {}                              // NOLINT
  JavaValue(double v) : v_(v) {}                             // NOLINT
  JavaValue(const char* v) : v_(std::string(v ? v : "")) {}  // NOLINT
  JavaValue(std::string v) : v_(std::move(v)) {}             // NOLINT

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(v_);
  }
  const Variant& value() const { return v_; }
  // The argument as text (a String as it is, numbers in decimal, "null"); for records and tests.
  std::string ToText() const;
  bool operator==(const JavaValue&) const = default;

 private:
  Variant v_;
};

using JavaArgs = std::vector<JavaValue>;

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// A constructed Java object of a stand-in class.
class JavaInstance {
 public:
  virtual ~JavaInstance() = default;
  // Throws JavaException for a method it does not have.
  virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;
};

// An instance answering from a table of methods.
class JavaMethodTable : public JavaInstance {
 public:
  JavaMethodTable(std::string className, std::map<std::string, JavaMethod> methods)
      : className_(std::move(className)), methods_(std::move(methods)) {}
  JavaValue Call(const std::string& method, const JavaArgs& args) override;

 private:
  std::string className_;
  std::map<std::string, JavaMethod> methods_;
};

// What a stand-in class answers.
struct JavaClassDefinition {
  std::map<std::string, JavaMethod> staticMethods;
  std::map<std::string, std::function<JavaValue()>> staticFields;
  // Null: the class cannot be constructed.
  std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)> construct;
};

struct JavaCall {
  enum class Kind { FindClass, Construct, CallStatic, GetStatic, Call };
  Kind kind;
  std::string className;
  std::string member;  // method or field; empty for lookups and constructions
  JavaArgs args;
  bool ok;
};

class JavaBridge {
 public:
  static void Register(const std::string& className, JavaClassDefinition definition);
  static void Unregister(const std::string& className);
  static bool IsRegistered(const std::string& className);
  static std::vector<JavaCall> calls();
  // Successful and failed calls of that member (method or field) of that class.
  static int Count(const std::string& className, const std::string& member);
  static std::vector<JavaCall> CallsTo(const std::string& className, const std::string& member);
  static void ClearCalls();
  // Forgets every class and call; the next lookup registers the device's classes anew.
  static void Reset();

  // Used by the handles.
  static std::shared_ptr<const JavaClassDefinition> Find(const std::string& className);
  static void Record(JavaCall call);
};

template <class R>
R JavaCast(const JavaValue& value, const std::string& where);

// A class handle. Making one fails when the class does not exist.
class JavaClass {
 public:
  explicit JavaClass(std::string className);
  const std::string& name() const { return name_; }

  void CallStatic(const std::string& method, const JavaArgs& args = {}) const { Invoke(method, args); }
  template <class R>
  R CallStatic(const std::string& method, const JavaArgs& args = {}) const {
    return JavaCast<R>(Invoke(method, args), name_ + "." + method);
  }
  template <class R>
  R GetStatic(const std::string& field) const {
    return JavaCast<R>(Field(field), name_ + "." + field);
  }

 private:
  JavaValue Invoke(const std::string& method, const JavaArgs& args) const;
  JavaValue Field(const std::string& field) const;
  std::string name_;
  std::shared_ptr<const JavaClassDefinition> definition_;
};

// An object handle: the class constructed with the given arguments.
class JavaObject {
 public:
  explicit JavaObject(std::string className, const JavaArgs& constructorArgs = {});
  const std::string& className() const { return className_; }

  void Call(const std::string& method, const JavaArgs& args = {}) const { Invoke(method, args); }
  template <class R>
  R Call(const std::string& method, const JavaArgs& args = {}) const {
    return JavaCast<R>(Invoke(method, args), className_ + "." + method);
  }

 private:
  JavaValue Invoke(const std::string& method, const JavaArgs& args) const;
  std::string className_;
  std::shared_ptr<JavaInstance> instance_;
};

// Results: the same Java type, or a widening one (int to long, float to double, int to float);
// a null String reads as "".
template <class R>
R JavaCast(const JavaValue& value, const std::string& where) {
  const auto& v = value.value();
  if (const R* exact = std::get_if<R>(&v)) return *exact;
  if constexpr (std::is_same_v<R, std::string>) {
    if (value.isNull()) return std::string();
  } else if constexpr (std::is_same_v<R, int64_t>) {
    if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  } else if constexpr (std::is_same_v<R, double>) {
    if (const auto* f = std::get_if<float>(&v)) return *f;
    if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  } else if constexpr (std::is_same_v<R, float>) {
    if (const auto* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
  }
  throw JavaException("java.lang.ClassCastException: " + where + " returned " + value.ToText());
}

}  // namespace device
