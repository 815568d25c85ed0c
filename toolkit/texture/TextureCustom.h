#pragma once
// Quill::TextureCustom: the middle generation's picture-to-texture helpers, which behave exactly
// as Quillmarsh::Basic::Texture's.

#include "toolkit/texture/Texture.h"

namespace Quill {

class TextureCustom : public Quillmarsh::Basic::Texture {};

}  // namespace Quill
