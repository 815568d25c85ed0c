#pragma once
// An ad unit id per platform; the game runs on Android, so Id() is the Android one.

#include <string>

struct AdId {
  std::string android;
  std::string iOS;
  const std::string& Id() const { return android; }
};
