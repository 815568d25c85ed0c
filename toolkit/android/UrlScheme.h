#pragma once
// The link opener of the plug-in class "com.quillmarsh.utility.UrlScheme": opens another app's
// URL scheme with an escaped text after the URL, and the plug-in answers by the by-name message
// `methodName` with a result text to the object named. A single instance per scene; without it,
// or without the plug-in, nothing is opened.

#include <string>

#include "engine/GameObject.h"
#include "toolkit/android/AndroidBase.h"

namespace Quill::Android {

class UrlScheme : public AndroidBase<UrlScheme> {
 public:
  std::string ClassName() const override { return "com.quillmarsh.utility.UrlScheme"; }

  // Static "open" with `url` followed by the escaped `add`, the object's name ("" without one)
  // and the method name. Nothing for an empty URL; failures are swallowed.
  static void Open(const std::string& url, const std::string& add, engine::GameObject* gameObject,
                   const std::string& methodName);
  // URI escaping after RFC 3986 of the whole text, then " " as "%20" and "#" as "%23".
  static std::string Escape(const std::string& add);
};

}  // namespace Quill::Android
