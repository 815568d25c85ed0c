// Moving an account between two phones on one local server, as players do it: on device A the
// player opens the transfer window on the title and issues a change code; on device B, a fresh
// install, the player taps the two fields, types the codes and takes the account over. B ends
// with A's stars, coins and hamsters; A is told at its next start that its data moved. The two
// devices share device A's own local server, or a hamster-server program started by hand that
// both are pointed at with the CA file it printed.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "tests/support/GameRun.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"
#include "tween/Tween.h"
#include "ui/Input.h"
#include "ui/Label.h"

namespace {

constexpr const char* kTitleUi = "Title UI Root/";

using Category = ORMAccess::CategoryType;

// The title's window of that name, once it has finished opening (a button of a window still
// growing is not under the finger yet).
MessageWindow* OpenedTitleWindow(testsupport::GameRun& game, const std::string& name) {
  MessageWindow* window = nullptr;
  const bool opened = game.StepUntil([&] {
    engine::GameObject* object = engine::GameObject::Find(kTitleUi + name);  // found once shown
    window = object != nullptr ? object->GetComponent<MessageWindow>() : nullptr;
    return window != nullptr && window->openFlag() && !tween::Tween::IsTweening(window->gameObject());
  });
  return opened ? window : nullptr;
}

std::string TitleLabel(const std::string& path) {
  return engine::GameObject::Find(kTitleUi + path)->GetComponent<ui::Label>()->text();
}

bool StartAtTheTitle(testsupport::GameRun& game) {
  return game.RunUntilScene("Title") && game.RunUntilSceneSettled() &&
         game.StepUntil([] { return !MainManager::LoadUserStatusFirst(); }) && game.StepUntilNetworkQuiet();
}

// The server both devices are pointed at.
enum class SharedServer { DeviceALocal, StartedByHand };

void PrintTo(SharedServer server, std::ostream* out) {
  *out << (server == SharedServer::DeviceALocal ? "DeviceALocal" : "StartedByHand");
}

class TransferGameRun : public ::testing::TestWithParam<SharedServer> {};

TEST_P(TransferGameRun, DeviceBTypesTheCodesOfDeviceAAndTakesOverItsAccount) {
  testsupport::TempDir serverFolder;
  std::optional<testsupport::ServerProcess> byHand;
  testsupport::GameRun::Options onTheServer;
  if (GetParam() == SharedServer::StartedByHand) {
    std::string error;
    ASSERT_TRUE(byHand.emplace(HAMSTER_SERVER_EXECUTABLE, serverFolder.path()).Start(error)) << error;
    onTheServer = {.server = byHand->baseUrl(), .caFile = byHand->caFile()};
  }
  testsupport::GameRun a(onTheServer);
  ASSERT_TRUE(a.Start());
  if (GetParam() == SharedServer::DeviceALocal)
    onTheServer = {.server = a.server()->BaseHost(), .caFile = a.server()->CaFile().string()};
  ASSERT_TRUE(StartAtTheTitle(a));
  // A's play, as the record keeps it: stars in three stages, coins, a named hamster.
  SaveData& saveA = *SaveData::instance;
  const std::string deviceA = *saveA.data.deviceId;
  saveA.data.coinNum = 4567;
  saveA.data.stageStars = {3, 2, 1};
  for (int32_t stage = 1; stage <= 3; ++stage) saveA.StageSave(0, stage, saveA.data.stageStars[stage - 1]);
  saveA.oRMAccess->InsertDataItem(1, 7, 12, 4, 0, 130, 0, 0, 0, 0, 0, 0, 0);
  saveA.oRMAccess->UpdateName(1, 7, 0, "ごま");
  ASSERT_TRUE(saveA.Save());

  ASSERT_TRUE(a.TapObject(std::string(kTitleUi) + "TakeoverButton"));
  ASSERT_TRUE(OpenedTitleWindow(a, "ChangeWindow"));
  ASSERT_TRUE(a.TapObject(std::string(kTitleUi) + "ChangeWindow/Issue"));
  ASSERT_TRUE(OpenedTitleWindow(a, "CodeWindow"));
  const std::string changeCode = TitleLabel("CodeWindow/ChangeCode");
  const std::string invitationCode = TitleLabel("CodeWindow/InvitationCode");
  ASSERT_EQ(changeCode.size(), 9u);
  ASSERT_EQ(invitationCode, saveA.data.resisteredId.value_or(""));
  ASSERT_TRUE(a.StepUntilNetworkQuiet());
  a.Stop();

  testsupport::GameRun b(onTheServer);
  ASSERT_TRUE(b.Start());
  ASSERT_TRUE(StartAtTheTitle(b));
  const std::string deviceB = *SaveData::instance->data.deviceId;
  ASSERT_NE(deviceB, deviceA);
  EXPECT_NE(SaveData::instance->data.coinNum, 4567) << "a fresh install";

  ASSERT_TRUE(b.TapObject(std::string(kTitleUi) + "TakeoverButton"));
  ASSERT_TRUE(OpenedTitleWindow(b, "ChangeWindow"));
  ASSERT_TRUE(b.TapObject(std::string(kTitleUi) + "ChangeWindow/ChangeCodeInput"));
  b.Type(changeCode);
  ASSERT_TRUE(b.TapObject(std::string(kTitleUi) + "ChangeWindow/InvitationCodeInput"));
  b.Type(invitationCode.substr(0, 4));
  b.Type(invitationCode.substr(4));
  const auto* typed =
      engine::GameObject::Find(std::string(kTitleUi) + "ChangeWindow/ChangeCodeInput")->GetComponent<ui::Input>();
  EXPECT_EQ(typed->value(), changeCode);
  ASSERT_TRUE(b.TapObject(std::string(kTitleUi) + "ChangeWindow/Execute"));
  ASSERT_TRUE(b.StepUntil([] { return !MainManager::LoadUserStatusFirst(); }));
  ASSERT_TRUE(StartAtTheTitle(b));
  const SaveData& saveB = *SaveData::instance;
  EXPECT_EQ(saveB.data.deviceId, deviceB);
  EXPECT_EQ(saveB.data.coinNum, 4567);
  EXPECT_EQ(saveB.data.stageStars, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(saveB.data.resisteredId, invitationCode);
  const auto hamster = saveB.oRMAccess->GetDataItemOne(static_cast<int32_t>(Category::Cat), 7, 0);
  ASSERT_TRUE(hamster);
  EXPECT_EQ(hamster->name, "ごま");
  b.Stop();

  // A starts again: its uploads are refused, and the title tells the player where the data went.
  ASSERT_TRUE(a.Restart());
  ASSERT_TRUE(a.RunUntilScene("Title"));
  MessageWindow* notice = MainManager::instance->informationDialog.get();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(a.StepUntil([&] { return notice->openFlag(); }, 600));
  EXPECT_NE(notice->text().find("別の端末に引き継がれました"), std::string::npos) << notice->text();
  EXPECT_EQ(SaveData::instance->data.deviceId, deviceA) << "the old phone is not made a new account";
  if (byHand) {
    EXPECT_TRUE(byHand->Stop()) << "hamster-server ends cleanly when interrupted";
  }
}

INSTANTIATE_TEST_SUITE_P(SharedServers, TransferGameRun,
                         ::testing::Values(SharedServer::DeviceALocal, SharedServer::StartedByHand),
                         ::testing::PrintToStringParamName());

}  // namespace
