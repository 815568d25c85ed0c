#pragma once
// Keeps one object alive through scene loads for the plug-in layer; nothing more.

#include "toolkit/singleton/SingletonDontDestroy.h"

namespace Quill::Android {

class AndroidManager : public Quill::SingletonDontDestroy<AndroidManager> {};

}  // namespace Quill::Android
