#pragma once
// Quillmarsh::Basic::ExtensionMethod: the oldest generation's error-image test (isBogus,
// Equivalent, Init, obtainExampleBogusTexture, matchesCurrentErrorImage, asPNGDeclaration), with
// its own `ready` flag and cached sample.

#include "toolkit/texture/ErrorImageTest.h"

namespace Quillmarsh::Basic {

class ExtensionMethod : public toolkit::texture::ErrorImageTest<ExtensionMethod> {};

}  // namespace Quillmarsh::Basic
