#pragma once
// Links that come from the server or the image host are opened only when they lead to a store
// page or a secure web page.

#include <string>

namespace OutsideLink {

bool Openable(const std::string& url);
// Opens the link when it is openable; otherwise logs a warning naming `who` and opens nothing.
bool Open(const std::string& url, const std::string& who);

}  // namespace OutsideLink
