// Moving an account between two phones through the local server: device A plays, uploads and
// asks for a change code; device B, a fresh install, types the codes, downloads and ends with A's
// record. Spent, expired and made-up codes fail cleanly.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "playerdata/DeviceChangeCode.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

using Category = ORMAccess::CategoryType;

class AccountTransfer : public playerdatatest::StatusServerTest {
 protected:
  // The transfer component with its inputs, labels and windows, as the title scene holds it.
  DeviceChangeCode* MakeTransfer() {
    auto* transfer = engine::GameObject::Create("DeviceChangeCode")->AddComponent<DeviceChangeCode>();
    auto input = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<ui::Input>(); };
    auto label = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<ui::Label>(); };
    auto window = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<MessageWindow>(); };
    transfer->uiInputChangeCode = input("ChangeCodeInput");
    transfer->uiInputInvitationCode = input("InvitationCodeInput");
    transfer->changeWindow = window("ChangeWindow");
    transfer->codeWindow = window("CodeWindow");
    transfer->errorWindow = window("ErrorWindow");
    transfer->changeCodeLabel = label("ChangeCode");
    transfer->invitationCodeLabel = label("InvitationCode");
    transfer->expirationDateLabel = label("Expiry");
    transfer->errorLabel = label("Error");
    transfer->exampleChangeLabel = label("ExampleChange");
    transfer->exampleInvitationLabel = label("ExampleInvitation");
    transfer->expirationDateDesLabel = label("ExpiryExplanation");
    Step();
    return transfer;
  }

  // Types the codes on this device and waits for the server's answer.
  void Execute(DeviceChangeCode& transfer, const std::string& invitation, const std::string& change) {
    transfer.uiInputInvitationCode->SetValue(invitation);
    transfer.uiInputChangeCode->SetValue(change);
    transfer.DeviceExecuteDeviceChange();
    ASSERT_TRUE(transfer.execute);
    ASSERT_TRUE(StepUntilAnswered([&] { return !transfer.execute; }));
  }

  // A's play: stars in two worlds, currencies, a hamster in the cage, a bed in use.
  void Play() {
    save->data.diamondPoint = 321;
    save->data.coinNum = 4567;
    save->data.chancePoint = 3;
    save->data.stageStars = {3, 2, 1};
    for (int32_t stage = 1; stage <= 3; ++stage) save->StageSave(0, stage, save->data.stageStars[stage - 1]);
    save->stageStarsData.difficult = {2};
    save->StageSave(1, 1, 2);
    access->InsertDataItem(1, 7, 12, 4, 0, 130, 0, 0, 0, 0, 0, 0, 0);
    access->UpdateName(1, 7, 0, "ごま");
    manager->LoadItemAsServer(3, 1, Category::Bed, 20, 30, 1);
    ASSERT_TRUE(save->Save());
  }
};

TEST_F(AccountTransfer, TheNewDeviceEndsWithTheOldDevicesRecordAndTheCodeWorksOnce) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  const std::string deviceA = *save->data.deviceId;
  const std::filesystem::path phoneA = std::filesystem::path(engine::Application::persistentDataPath()).parent_path();
  const std::string invitation = save->data.resisteredId.value_or("");
  ASSERT_EQ(invitation.size(), 9u);
  Play();

  DeviceChangeCode* transfer = MakeTransfer();
  transfer->DeviceLoadChangeCode();
  transfer->DeviceLoadChangeCode();  // a second tap while the chain runs sends nothing more
  ASSERT_TRUE(StepUntilAnswered([&] { return !transfer->load; }));
  const std::string code = transfer->changeCodeLabel->text();
  ASSERT_EQ(code.size(), 9u);
  EXPECT_EQ(transfer->invitationCodeLabel->text(), invitation);
  EXPECT_FALSE(transfer->expirationDateLabel->text().empty());
  EXPECT_TRUE(transfer->codeWindow->openFlag());
  EXPECT_EQ(log.Count(engine::LogType::Log, code), 0) << "the change code never reaches the log";
  EXPECT_EQ(log.Count(engine::LogType::Log, invitation), 0) << "nor does the invitation code";
  ASSERT_TRUE(StepUntilAnswered(
      [&] { return ServerAccount(deviceA) && ServerAccount(deviceA)->joinStatus.contains("cat_state"); }));

  // Device B: a fresh install gets an account of its own first.
  testsupport::TempDir phoneB;
  SwitchDevice(phoneB.path());
  ASSERT_TRUE(FirstSync());
  const std::string deviceB = *save->data.deviceId;
  ASSERT_NE(deviceB, deviceA);
  EXPECT_EQ(save->data.diamondPoint, 0);

  transfer = MakeTransfer();
  Execute(*transfer, invitation, "000000000");
  EXPECT_TRUE(transfer->errorWindow->openFlag()) << "a made-up code is refused";
  EXPECT_EQ(transfer->errorLabel->text(), LocalizationCustom::Get("459", LocalizationCustom::LocalizeType::Normal));
  EXPECT_EQ(save->data.diamondPoint, 0);

  Execute(*transfer, invitation, code);
  ASSERT_TRUE(StepUntilAnswered([&] { return !MainManager::LoadUserStatusFirst() && save->data.deviceId == deviceB; }));
  EXPECT_EQ(save->data.diamondPoint, 321);
  EXPECT_EQ(save->data.coinNum, 4567);
  EXPECT_EQ(save->data.chancePoint, 3);
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(save->stageStarsData.difficult, (std::vector<int32_t>{2}));
  EXPECT_EQ(access->GetStage(0, 2).Stage_Data, 2);
  const auto hamster = access->GetDataItemOne(1, 7, 0);
  ASSERT_TRUE(hamster);
  EXPECT_EQ(hamster->name, "ごま");
  EXPECT_EQ(hamster->state01, 12);
  EXPECT_EQ(hamster->state04, 130);
  const auto bed = access->GetDataItemOne(2, 3, 0);
  ASSERT_TRUE(bed);
  EXPECT_EQ(bed->use_flag, 0);
  EXPECT_EQ(save->data.resisteredId, invitation);
  EXPECT_FALSE(ServerAccount(deviceA)) << "the old device no longer reaches the account";

  // The record survives a restart of the new device.
  RestartDevice();
  EXPECT_EQ(save->data.diamondPoint, 321);
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 2, 1}));

  // The spent code fails and changes nothing.
  save->data.coinNum = 1;
  transfer = MakeTransfer();
  Execute(*transfer, invitation, code);
  EXPECT_TRUE(transfer->errorWindow->openFlag());
  EXPECT_EQ(save->data.coinNum, 1);
  EXPECT_TRUE(ServerAccount(deviceB));

  // The old phone plays on with its local copy: its uploads are refused, and it is not made a new
  // account under a fresh id.
  SwitchDevice(phoneA);
  EXPECT_EQ(save->data.deviceId, deviceA);
  ASSERT_TRUE(Upload());
  EXPECT_EQ(save->data.deviceId, deviceA);
  EXPECT_EQ(save->data.diamondPoint, 321);
  EXPECT_FALSE(ServerAccount(deviceA));
  EXPECT_TRUE(ServerAccount(deviceB));
}

TEST_F(AccountTransfer, AnExpiredCodeShowsItsOwnTextAndChangesNothing) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  const std::string deviceA = *save->data.deviceId;
  const std::string invitation = *save->data.resisteredId;
  DeviceChangeCode* transfer = MakeTransfer();
  transfer->DeviceLoadChangeCode();
  ASSERT_TRUE(StepUntilAnswered([&] { return !transfer->load; }));
  const std::string code = transfer->changeCodeLabel->text();
  ServerSql("UPDATE device_change_code SET expires_at = 0");

  testsupport::TempDir phoneB;
  SwitchDevice(phoneB.path());
  ASSERT_TRUE(FirstSync());
  transfer = MakeTransfer();
  Execute(*transfer, invitation, code);
  EXPECT_EQ(transfer->errorLabel->text(), LocalizationCustom::Get("458", LocalizationCustom::LocalizeType::Normal));
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
  EXPECT_TRUE(ServerAccount(deviceA)) << "the account stays with the old device";
}

TEST_F(AccountTransfer, AChangeCodeIsNotAskedForWhileTheFirstDownloadIsPendingAndCanBeAskedLater) {
  DeviceChangeCode* transfer = nullptr;
  // The server's database is held, so the first download the manager sends stays unanswered
  // however many frames the transfer takes to set up.
  server.server().database().With([&](sqlite3*) {
    StartDevice();
    transfer = MakeTransfer();
    ASSERT_TRUE(MainManager::LoadUserStatusFirst());
    transfer->DeviceLoadChangeCode();
    EXPECT_FALSE(transfer->load) << "no upload went out, so the chain must not stay locked";
    EXPECT_TRUE(transfer->errorWindow->openFlag());
  });
  ASSERT_NE(transfer, nullptr);

  ASSERT_TRUE(FirstSync());
  transfer->DeviceLoadChangeCode();
  ASSERT_TRUE(StepUntilAnswered([&] { return !transfer->load; }));
  EXPECT_EQ(transfer->changeCodeLabel->text().size(), 9u);
}

TEST_F(AccountTransfer, EmptyCodesSendNothing) {
  StartDevice();
  DeviceChangeCode* transfer = MakeTransfer();
  transfer->uiInputInvitationCode->SetValue("123456789");
  transfer->DeviceExecuteDeviceChange();
  EXPECT_FALSE(transfer->execute);
}

}  // namespace
