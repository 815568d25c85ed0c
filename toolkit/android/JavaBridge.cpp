/*
 * Holds the one installed bridge; Current lends a plain pointer, while CurrentShared gives a share
 * that keeps the bridge alive after Set replaces it.
 */
#include "toolkit/android/JavaBridge.h"

namespace toolkit::java {
namespace {

std::shared_ptr<Bridge>& Installed() {
  static std::shared_ptr<Bridge> bridge;
  return bridge;
}

}  // namespace

Bridge* Bridge::Current() { return Installed().get(); }
std::shared_ptr<Bridge> Bridge::CurrentShared() { return Installed(); }
void Bridge::Set(std::shared_ptr<Bridge> bridge) { Installed() = std::move(bridge); }

}  // namespace toolkit::java
