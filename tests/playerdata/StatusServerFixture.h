#pragma once
// A device talking to a local game server about the player's status: the start scene of the
// player-data fixture plus the request manager and the app-wide manager, and helpers that step
// frames until the server has answered. SwitchDevice moves the run to another device's (empty)
// app folder, so one test can play two phones against one server.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "server/UserAccounts.h"
#include "shell/MainManager.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServer.h"

namespace playerdatatest {

class StatusServerTest : public PlayerDataTest {
 protected:
  StatusServerTest();
  ~StatusServerTest() override;

  // Starts a run on the current device: databases, save record, request manager, app-wide manager.
  void StartDevice(const Options& options = {});
  // Ends the run and starts one on another phone's app folder (made empty when new).
  void SwitchDevice(const std::filesystem::path& folder, const Options& options = {});
  // Ends the run and starts again on the same phone.
  void RestartDevice(const Options& options = {});

  // The start-up status step of a first start: the download, then the upload that gives the
  // device its id. True once the device holds the id the server issued and the server has stored
  // the hamster and item post that follows.
  bool FirstSync();
  // One status upload; true once its reply has been applied.
  bool Upload();
  // A download of the server's copy merged by the manager; true once the merge has run.
  bool Download();

  // The server's account of a device, read from its database.
  std::optional<server::UserAccounts::Account> ServerAccount(const std::string& deviceId);
  void ServerSql(const std::string& sql);

  testsupport::TestServer server;
  MainManager* manager = nullptr;
};

}  // namespace playerdatatest
