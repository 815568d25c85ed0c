/*
 * Keeps one process-wide map from atlas name to a map of its sprites. An Atlas object holds just a
 * name and looks its sheet up again on each query, so handles see a replaced sheet, and after a
 * world reset they find nothing until the name is registered again.
 */
#include "ui/Atlas.h"

#include <map>

#include "engine/World.h"

namespace ui {
namespace {

using Sheet = std::map<std::string, SpriteData, std::less<>>;

std::map<std::string, Sheet, std::less<>>& registry() {
  static std::map<std::string, Sheet, std::less<>> atlases;
  // The static initializer runs once, so the reset hook is added on first use and not on each
  // call.
  static const bool resetRegistered = [] {
    engine::World::AddStaticReset([] { atlases.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return atlases;
}

}  // namespace

Atlas Atlas::Register(std::string name, std::vector<SpriteData> sprites) {
  Sheet sheet;
  for (SpriteData& s : sprites) {
    // The key is copied before s is moved from; a later sprite with the same name replaces the
    // earlier one.
    std::string key = s.name;
    sheet[std::move(key)] = std::move(s);
  }
  registry()[name] = std::move(sheet);
  return Atlas(std::move(name));
}

Atlas Atlas::Find(std::string_view name) {
  return registry().find(name) != registry().end() ? Atlas(std::string(name)) : Atlas();
}

bool Atlas::isRegistered() const { return !name_.empty() && registry().find(name_) != registry().end(); }

std::optional<SpriteData> Atlas::GetSprite(std::string_view spriteName) const {
  auto atlas = registry().find(name_);
  if (atlas == registry().end()) return std::nullopt;
  auto sprite = atlas->second.find(spriteName);
  if (sprite == atlas->second.end()) return std::nullopt;
  return sprite->second;
}

std::vector<std::string> Atlas::spriteNames() const {
  std::vector<std::string> names;
  auto atlas = registry().find(name_);
  if (atlas == registry().end()) return names;
  for (const auto& [name, data] : atlas->second) names.push_back(name);
  return names;
}

}  // namespace ui
