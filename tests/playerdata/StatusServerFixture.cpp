/*
 * Plays a device against a local test server, stepping frames until replies have been handled.
 * Every run goes through StartDevice; RestartDevice and SwitchDevice first clear the world, the
 * prefs and the global device state, which would otherwise carry over. Upload and Download send
 * one request each and wait for a flag set by its callbacks. ServerAccount and ServerSql bypass
 * the requests and work on the server's database directly.
 */
#include "tests/playerdata/StatusServerFixture.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/Service.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

namespace playerdatatest {

StatusServerTest::StatusServerTest() = default;

// The global state outlives the fixture, so it is reset here to keep one test's device id out of
// the next.
StatusServerTest::~StatusServerTest() { Global::Reset(); }

void StatusServerTest::StartDevice(const Options& options) {
  Quillmarsh::Json::URL::SetServerHost(server.server().BaseHost());  // a world reset forgets it
  Start(options);
  // The request manager must exist before the step below, because the app-wide manager's first
  // frame already starts a download.
  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
  if (save != nullptr) save->mainManager = manager;
  Step();
}

void StatusServerTest::RestartDevice(const Options& options) {
  engine::Prefs::Save();
  engine::World::Reset();
  engine::Prefs::Reset();
  Global::Reset();
  StartDevice(options);
}

void StatusServerTest::SwitchDevice(const std::filesystem::path& folder, const Options& options) {
  engine::Prefs::Save();
  engine::World::Reset();
  // The folder changes only after the old phone's prefs are saved and before the new ones are
  // used, which keeps the two phones' data apart.
  engine::Application::SetPersistentDataPath((folder / "files").string());
  engine::Prefs::Reset();
  Global::Reset();
  StartDevice(options);
}

bool StatusServerTest::FirstSync() {
  // The manager's first frame (in StartDevice) starts the first download. The hamster and item
  // post that follows the reply is awaited too, so that it cannot land after a test's own upload.
  return StepUntilAnswered([this] {
    if (MainManager::LoadUserStatusFirst() || !save->data.deviceId || save->data.deviceId->empty()) return false;
    const auto account = ServerAccount(*save->data.deviceId);
    return account && !account->joinStatus.empty();
  });
}

bool StatusServerTest::Upload() {
  bool done = false;
  // The reference turns null if the manager is destroyed before the reply arrives, and the
  // callback then skips it.
  engine::Ref<MainManager> self(manager);
  const bool sent = manager->SaveUserStatus(
      [self, &done](Quillmarsh::Json::JsonOperation& jo) {
        // The reply is applied before the flag is set, so the waiting loop cannot end ahead of it.
        if (self) self->SaveUserStatusFinish(jo);
        done = true;
      },
      [&done](Quillmarsh::Json::JsonOperation&) { done = true; });
  return sent && StepUntilAnswered([&] { return done; });
}

bool StatusServerTest::Download() {
  bool done = false;
  engine::Ref<MainManager> self(manager);
  auto request = Service::LoadUserStatusPebble12(
      [self](Quillmarsh::Json::JsonOperation& jo) {
        if (self) self->LoadUserStatusSuccess(jo);
      },
      nullptr, [&done](Quillmarsh::Json::JsonOperation&) { done = true; }, Global::deviceId);
  return request && StepUntilAnswered([&] { return done; });
}

std::optional<server::UserAccounts::Account> StatusServerTest::ServerAccount(const std::string& deviceId) {
  return server.server().database().With([&](sqlite3* db) { return server::UserAccounts::ByDevice(db, deviceId); });
}

void StatusServerTest::ServerSql(const std::string& sql) { ASSERT_TRUE(server.server().database().Exec(sql)); }

}  // namespace playerdatatest
