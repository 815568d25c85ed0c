#pragma once
// The engine fixture with the local game server on loopback (HTTPS, its CA trusted) named as the
// server host.

#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

namespace servicestest {

class ServerFixture : public testsupport::EngineTest {
 protected:
  ServerFixture();

  testsupport::TestServer server;
};

}  // namespace servicestest
