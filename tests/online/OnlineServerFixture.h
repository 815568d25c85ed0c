#pragma once
// The engine fixture with the local game server on loopback named as the server host, a request
// manager in the scene and a device id.

#include <functional>
#include <memory>
#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"
#include "toolkit/json/JsonOperation.h"

namespace onlinetest {

class OnlineServerFixture : public testsupport::EngineTest {
 protected:
  static constexpr const char* kDeviceId = "QM-EVENT-DEVICE-0001";

  OnlineServerFixture();

  // Steps frames, each once the server's replies are in (StepUntilAnswered), until the request is
  // complete; false when it was not.
  bool Finish(const std::shared_ptr<Quillmarsh::Json::JsonOperation>& op);
  // Starts the request and waits for it; the reply mapped onto T, or null.
  template <class T>
  std::shared_ptr<T> Fetch(const std::shared_ptr<Quillmarsh::Json::JsonOperation>& op) {
    if (!op) return nullptr;
    op->Start();
    if (!Finish(op)) return nullptr;
    return op->GetJson<T>();
  }
  // A finished request whose reply is `json` as the server sent it (the test route answers it).
  std::shared_ptr<Quillmarsh::Json::JsonOperation> Replied(const std::string& json);
  // Steps frames the same way until `done`.
  bool Wait(const std::function<bool()>& done) { return StepUntilAnswered(done); }
  // How many requests the server was sent on `path`.
  int Requests(const std::string& path);
  // The posted pairs as "key=value", in order.
  static std::vector<std::string> Fields(const Quillmarsh::Json::JsonOperation& op);

  testsupport::TestServer server;
};

}  // namespace onlinetest
