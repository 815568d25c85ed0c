#pragma once
// Dialog icons of the bridge plug-in layer: the platform's built-in drawable ids (no `none`).

#include <cstdint>

#include "toolkit/android/DrawableIds.h"

namespace Quillmarsh::Android {

struct R {
#define QUILLMARSH_ANDROID_DRAWABLE_MEMBER(name, value) name = value,
  enum class drawable : int32_t { QUILL_ANDROID_DRAWABLES(QUILLMARSH_ANDROID_DRAWABLE_MEMBER) };
#undef QUILLMARSH_ANDROID_DRAWABLE_MEMBER
};

}  // namespace Quillmarsh::Android
