/*
 * Points the client's global settings at the test's own server and gives tests ways to drive and
 * inspect its traffic. The constructor sets host, device id and JsonManager before a derived
 * fixture places its windows. Replied starts an operation, and Finish steps the engine until it
 * completes.
 */
#include "tests/online/OnlineServerFixture.h"

#include "engine/GameObject.h"
#include "puzzle/stages/StageModeManager.h"
#include "server/EventSettings.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace onlinetest {

OnlineServerFixture::OnlineServerFixture() {
  // Only the test's own uploads are ranked.
  server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, 0);
  Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());
  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  Global::deviceId = kDeviceId;
  // The stage flow's hand-over flags are read here without linking its reset otherwise.
  StageModeManager::ResetStatics();
}

bool OnlineServerFixture::Finish(const std::shared_ptr<Quillmarsh::Json::JsonOperation>& op) {
  return StepUntilAnswered([&] { return op->isComplete(); });
}

// The wanted reply text is posted as the "body" field, so a handler gets an operation that really
// went through the server.
std::shared_ptr<Quillmarsh::Json::JsonOperation> OnlineServerFixture::Replied(const std::string& json) {
  auto op = Quillmarsh::Json::JsonManager::Create(server.Url("/test/json"), nullptr, nullptr, nullptr, {"body", json});
  op->Start();
  Finish(op);
  return op;
}

// Counts whole-path matches over the entire journal; compare with an earlier count to see only new
// requests.
int OnlineServerFixture::Requests(const std::string& path) {
  int count = 0;
  for (const std::string& p : server.server().journal().Paths()) count += p == path ? 1 : 0;
  return count;
}

std::vector<std::string> OnlineServerFixture::Fields(const Quillmarsh::Json::JsonOperation& op) {
  std::vector<std::string> fields;
  if (op.post() == nullptr) return fields;
  for (const auto& [key, value] : *op.post()) fields.push_back(key + "=" + value.value_or("<none>"));
  return fields;
}

}  // namespace onlinetest
