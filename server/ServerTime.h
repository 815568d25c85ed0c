#pragma once
// The server's clock as its replies show it: the machine's local date and time,
// "yyyy-MM-dd HH:mm:ss".

#include <string>

namespace server {

class ServerTime {
 public:
  static std::string NowText();
};

}  // namespace server
