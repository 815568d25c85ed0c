#pragma once
// Shared inside the plug-in stand-ins: what they have shown, and small helpers for their
// argument lists.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "device/plugin/MakerPlugin.h"

namespace device::plugin::detail {

struct State {
  CallLog log;
  std::vector<ShownDialog> dialogs;
  std::vector<ShownMenu> menus;
  std::vector<PluginAd> ads;
  bool progressShowing = false;
};

State& state();

// The i-th argument as text; "" when it is missing or null.
std::string Text(const JavaArgs& args, size_t i);
int Int(const JavaArgs& args, size_t i);
std::vector<std::string> TextsOf(const JavaArgs& args);
// Records the call in the plug-in's log under "<shortClass>.<method>".
void Note(const std::string& shortClass, const std::string& method, const JavaArgs& args);

// Registers a class whose statics and object methods are the same table.
void RegisterClass(const std::string& javaName, const std::map<std::string, JavaMethod>& methods);
// Registers a class whose objects each get their own table from `make`.
void RegisterInstanceClass(const std::string& javaName, std::function<std::map<std::string, JavaMethod>()> make);

void RegisterUserData();
void RegisterLinks();
void RegisterAds();

}  // namespace device::plugin::detail
