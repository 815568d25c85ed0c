#pragma once
// A drawing material of the headless renderer: a name, a tint, a render queue and the name of
// its main texture. Renderers share one material through a handle; copying the value makes an
// independent material, as the game does before changing one.

#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white();
  int renderQueue = 3000;
  std::string mainTexture;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
