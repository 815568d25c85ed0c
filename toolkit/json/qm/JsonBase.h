#pragma once
// The members every reply of the self-starting request carries: the server's end-of-reply mark,
// its error text and its date and time. A reply record derives from it and declares its own
// fields with HAMSTER_RECORD_EXTENDS(Reply, QM::Json::JsonBase, ...).

#include <string>

#include "engine/json/Record.h"

namespace QM::Json {

struct JsonBase {
  bool eof = false;            // must be true for a success
  std::string error;           // must be empty (or absent) for a success
  std::string serverDateTime;  // carried, not interpreted
};
HAMSTER_RECORD(JsonBase, eof, error, serverDateTime)

}  // namespace QM::Json
