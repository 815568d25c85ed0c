#pragma once
// Sprite atlases: named sheets of named pictures with their pixel sizes. The registry holds
// what the loaded atlases contain; a Sprite names its atlas and picture and asks here for the
// picture's natural size. Atlases compare by name. The registry is emptied with the world.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct SpriteData {
  std::string name;
  int width = 0;
  int height = 0;
};

class Atlas {
 public:
  Atlas() = default;
  explicit Atlas(std::string name) : name_(std::move(name)) {}

  // Registers (or replaces) an atlas and its pictures.
  static Atlas Register(std::string name, std::vector<SpriteData> sprites);
  // The registered atlas of that name, or an empty atlas.
  static Atlas Find(std::string_view name);

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  bool isRegistered() const;
  std::optional<SpriteData> GetSprite(std::string_view spriteName) const;
  std::vector<std::string> spriteNames() const;

  bool operator==(const Atlas& other) const { return name_ == other.name_; }

 private:
  std::string name_;
};

}  // namespace ui
