/*
 * Names the fixture's already constructed test server as the JSON host.
 */
#include "tests/services/ServerFixture.h"

#include "toolkit/json/URL.h"

namespace servicestest {

ServerFixture::ServerFixture() { Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost()); }

}  // namespace servicestest
