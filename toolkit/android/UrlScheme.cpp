/*
 * Builds the address to open from a URL taken as it stands and an escaped addition, then hands it
 * to the plug-in with the receiver's name.
 */
#include "toolkit/android/UrlScheme.h"

#include "engine/text/UriEscape.h"

namespace Quill::Android {
namespace {

// The search resumes behind the inserted text: "a#b" becomes "a%23b" and goes on at index 4.
// `from` must not be empty, since an empty match would never run out.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string UrlScheme::Escape(const std::string& add) {
  std::string escaped = engine::text::UriEscape::EscapeUriString(add);
  ReplaceAll(escaped, " ", "%20");
  ReplaceAll(escaped, "#", "%23");
  return escaped;
}

void UrlScheme::Open(const std::string& url, const std::string& add, engine::GameObject* gameObject,
                     const std::string& methodName) {
  if (url.empty()) return;
  CallStatic("open", {url + Escape(add), gameObject != nullptr ? gameObject->name() : std::string(), methodName});
}

}  // namespace Quill::Android
