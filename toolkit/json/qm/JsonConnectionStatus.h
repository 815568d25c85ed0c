#pragma once
// Progress and result of one self-starting request. Error is never assigned;
// JsonDeserializationFailure is passed through on the way to Failure.

#include "toolkit/basic/EnumMembers.h"

namespace QM::Json {

enum class JsonConnectionStatus {
  Connecting = 0,
  Success = 1,
  Failure = 2,
  Error = 3,
  WWWError = 4,
  JsonLack = 5,
  JsonDeserializationFailure = 6,
  TimeOut = 7,
};
HAMSTER_ENUM(JsonConnectionStatus, Connecting, Success, Failure, Error, WWWError, JsonLack, JsonDeserializationFailure,
             TimeOut)

}  // namespace QM::Json
