#pragma once
// The reply members the middle generation's callers read: a status flag and the end-of-reply
// mark. The client itself judges neither.

#include "engine/json/Record.h"

namespace Quill {

struct CommonJsonObject {
  bool status = false;
  bool eof = false;
};
HAMSTER_RECORD(CommonJsonObject, status, eof)

}  // namespace Quill
