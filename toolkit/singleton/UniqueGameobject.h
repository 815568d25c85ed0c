#pragma once
// Makes a scene object unique: a second object carrying this marker destroys itself when it wakes.

#include "toolkit/singleton/Singleton.h"

namespace Quill {

class UniqueGameobject : public Singleton<UniqueGameobject> {
 public:
  bool WakeStep() override;
};

}  // namespace Quill
