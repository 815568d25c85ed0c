#pragma once
// The reply the share buttons' handlers read: the common members, a count and a result flag.

#include <cstdint>

#include "engine/json/Record.h"
#include "toolkit/json/quill/CommonJsonObject.h"

namespace Quill {

struct UtilityJsonObject : CommonJsonObject {
  int32_t count = 0;
  bool result = false;
};
HAMSTER_RECORD_EXTENDS(UtilityJsonObject, CommonJsonObject, count, result)

}  // namespace Quill
