#pragma once
// Paths under "/test/" that show a client every kind of reply it must cope with. Served only when
// the server's testRoutes option is on.
//   /test/echo          {"method", "contentType", "fields": [{"name", "value"}, ...]} in the order received
//   /test/text          a plain text that is not JSON
//   /test/array         a JSON array
//   /test/leadingSpace  a JSON object after a space
//   /test/empty         an empty body
//   /test/status        an HTML error page with the status in field "code" (400-599, default 500)
//   /test/slow          {"delayed_ms": n} after the delay in field "delay_ms" (at most 60000, default 1000)
//   /test/cut           a body cut off halfway, then the connection dropped
//   /test/big           field "bytes" bytes of "x" (at most 64 MiB), chunked when field "chunked" is "1"
//   /test/redirect      redirects to itself field "hops" times, then {"redirected": true}

#include "server/RouteTable.h"
#include "server/StopSignal.h"

namespace server {

class TestRoutes {
 public:
  static void Add(RouteTable& routes, StopSignal& stop);
};

}  // namespace server
