#pragma once
// Java calls as the plug-in layer makes them: the bridge reports every failure (class or member
// missing, another result type, the Java side threw) by throwing, and these turn that into an
// empty result, with the failure's message for callers that log it.

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace toolkit::java {

template <class R, class Call>
std::optional<R> Try(Call&& call, std::string* failure = nullptr) {
  try {
    return std::optional<R>(std::forward<Call>(call)());
  } catch (const std::exception& e) {
    if (failure != nullptr) *failure = e.what();
  } catch (...) {
    if (failure != nullptr) *failure = "unknown Java failure";
  }
  return std::nullopt;
}

// The same for a call without a result: false when it failed.
template <class Call>
bool TryRun(Call&& call, std::string* failure = nullptr) {
  return Try<bool>(
             [&] {
               std::forward<Call>(call)();
               return true;
             },
             failure)
      .has_value();
}

}  // namespace toolkit::java
