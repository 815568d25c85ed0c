#pragma once
// Quill::ExtensionMethod: the middle generation's error-image test, the same as the oldest's with
// its own `ready` flag and cached sample.

#include "toolkit/texture/ErrorImageTest.h"

namespace Quill {

class ExtensionMethod : public toolkit::texture::ErrorImageTest<ExtensionMethod> {};

}  // namespace Quill
