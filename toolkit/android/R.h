#pragma once
// Icons of the native dialogs and the options menu: the platform's built-in drawable ids, plus
// `none` for no icon.

#include <cstdint>

#include "toolkit/android/DrawableIds.h"

namespace Quill::Android {

struct R {
#define QUILL_ANDROID_DRAWABLE_MEMBER(name, value) name = value,
  enum class drawable : int32_t { none = 0, QUILL_ANDROID_DRAWABLES(QUILL_ANDROID_DRAWABLE_MEMBER) };
#undef QUILL_ANDROID_DRAWABLE_MEMBER
};

}  // namespace Quill::Android
