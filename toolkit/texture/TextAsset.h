#pragma once
// Quill::TextAsset: an authored list of picture assets (raw bytes) that decodes one by name.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/media/Texture2D.h"

namespace Quill {

class TextAsset : public engine::Asset {
 public:
  using engine::Asset::Asset;

  std::vector<std::shared_ptr<engine::TextAsset>> asset;

  // The first present entry named exactly `name`, decoded with trilinear filtering into a new
  // texture that the caller owns (every call makes another); none when nothing matches.
  std::shared_ptr<engine::Texture2D> GetTexture2D(std::string_view name) const;
};

}  // namespace Quill
