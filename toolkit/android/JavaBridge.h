#pragma once
// The seam to the phone's Java side: class lookups, object construction, static and instance
// calls and static fields, by exact Java names. Every operation reports failure by an empty
// result (class or method missing, other signature, the call threw); nothing throws here.
// Without a bridge installed every lookup fails, as off Android.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace toolkit::java {

// A Java argument or result: null (or no result), boolean, 32-bit integer or string.
using Value = std::variant<std::monostate, bool, int32_t, std::string>;
using Args = std::vector<Value>;
using ObjectId = int64_t;

class Bridge {
 public:
  virtual ~Bridge() = default;
  virtual bool HasClass(const std::string& className) = 0;
  virtual std::optional<ObjectId> NewObject(const std::string& className, const Args& args) = 0;
  virtual void ReleaseObject(ObjectId object) = 0;
  virtual std::optional<Value> CallStatic(const std::string& className, const std::string& method, const Args& args) = 0;
  virtual std::optional<Value> Call(ObjectId object, const std::string& method, const Args& args) = 0;
  virtual std::optional<Value> GetStatic(const std::string& className, const std::string& field) = 0;

  // The bridge every handle uses; null when none is installed.
  static Bridge* Current();
  static std::shared_ptr<Bridge> CurrentShared();
  static void Set(std::shared_ptr<Bridge> bridge);
};

}  // namespace toolkit::java
