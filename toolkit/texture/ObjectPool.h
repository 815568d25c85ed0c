#pragma once
// Quill::ObjectPool: an authored list of assets that hands out the textures among them by name.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/media/Texture2D.h"

namespace Quill {

class ObjectPool : public engine::Asset {
 public:
  using engine::Asset::Asset;

  std::vector<std::shared_ptr<engine::Asset>> asset;

  // The first present entry named exactly `name` that is a texture (others of that name are
  // passed over); none when nothing matches.
  std::shared_ptr<engine::Texture2D> GetTexture2D(std::string_view name) const;
};

}  // namespace Quill
