// Applying for account deletion against the local server, the flags it leaves, and the title of
// the next start that finds the pending deletion.

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/AccountWindowsPrefab.h"
#include "playerdata/DeleteAccountController.h"
#include "shell/LocalizedText.h"
#include "shell/ScenePrefab.h"
#include "shell/TitleManager.h"
#include "shell/TitleScene.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

class AccountDeletion : public playerdatatest::StatusServerTest {
 protected:
  DeleteAccountController* MakeWindows() {
    DeleteAccountController* deletion =
        playerdata::BuildAccountWindows(shell::MakeUiRoot("UI Root", 0, shell::kScreenCameraSize), nullptr).deletion;
    Step();
    return deletion;
  }

  std::string Body(const engine::Ref<MessageWindow>& window) { return window->text(); }
};

TEST_F(AccountDeletion, AnAcceptedApplicationStoresTheStatusSwitchesRemindersAndTheNextTitleShowsIt) {
  StartDevice();
  ASSERT_TRUE(FirstSync());
  const std::string device = Global::deviceId;
  save->data.notificationFlag = save->data.babyNotificationFlag = save->data.pushNotificationFlag = true;
  save->data.trainingNotificationFlag = true;
  DeleteAccountController* deletion = MakeWindows();

  deletion->AskReallyDeleteAccount();
  EXPECT_TRUE(deletion->applyChekWindow->openFlag());
  EXPECT_EQ(Body(deletion->applyChekWindow), LocalizedText("712"));
  deletion->ApplyDeleteAccount();
  deletion->ApplyDeleteAccount();  // a second tap while the request runs sends nothing
  ASSERT_TRUE(StepUntilAnswered([&] { return !deletion->connectingServer; }));
  EXPECT_EQ(log.Count(engine::LogType::Log, "POST /user/ApplyDeleteAccount"), 1);
  EXPECT_TRUE(deletion->applySuccess);
  EXPECT_FALSE(deletion->applyChekWindow->openFlag());
  EXPECT_TRUE(deletion->smallDialog->openFlag());
  EXPECT_EQ(Body(deletion->smallDialog), LocalizedText("713"));
  EXPECT_EQ(SaveData::AccountDeleteStatus(), 1);
  EXPECT_EQ(ServerAccount(device)->deleteStatus, 1);

  // Killed before any further save: the status and the switched reminders are on disk.
  engine::World::Reset();
  engine::Prefs::Reset();
  EXPECT_EQ(SaveData::AccountDeleteStatus(), 1);
  StartDevice();
  EXPECT_FALSE(save->data.notificationFlag);
  EXPECT_FALSE(save->data.babyNotificationFlag);
  EXPECT_FALSE(save->data.pushNotificationFlag);
  EXPECT_FALSE(save->data.trainingNotificationFlag);

  // The next title: no takeover button, and the tap to start asks the server and shows the state.
  RegisterTitleScene();
  engine::SceneManager::LoadScene(shell::kTitleSceneName, engine::LoadSceneMode::Additive);
  Step(2);
  auto* title = engine::FindObjectOfType<TitleManager>();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->takeoverButtonObj->activeSelf());
  title->TouchToStart();
  ASSERT_TRUE(StepUntilAnswered([&] { return title->deleteStatus == 1; }));
  auto* shown = engine::FindObjectOfType<DeleteAccountController>();
  ASSERT_NE(shown, nullptr);
  Step();
  EXPECT_TRUE(shown->window->openFlag());
  EXPECT_EQ(shown->window->titleLabel->text(), LocalizedText("717"));
  EXPECT_EQ(Body(shown->window), LocalizedText("714"));
  EXPECT_FALSE(TitleManager::SceneChangeFlag);
}

TEST_F(AccountDeletion, AFailedApplicationKeepsTheStatusAndShowsTheFailureText) {
  StartDevice();  // never synced: the server does not know this device and refuses
  DeleteAccountController* deletion = MakeWindows();
  deletion->AskReallyDeleteAccount();
  deletion->ApplyDeleteAccount();
  ASSERT_TRUE(StepUntilAnswered([&] { return !deletion->connectingServer; }));
  EXPECT_FALSE(deletion->applySuccess);
  EXPECT_TRUE(deletion->applyChekWindow->openFlag());
  EXPECT_EQ(Body(deletion->window), LocalizedText("719"));
  EXPECT_EQ(SaveData::AccountDeleteStatus(), 0);
  deletion->SmallDialogOK();  // nothing to leave for

  struct Case {
    int32_t status;
    bool opens;
    std::string body;
  };
  for (const Case& c : {Case{0, false, LocalizedText("719")}, Case{-1, false, LocalizedText("719")},
                        Case{5, true, LocalizedText("719")}, Case{2, true, LocalizedText("716")}}) {
    deletion->window->Close();
    Step(60);
    deletion->Open(c.status);
    Step(60);
    EXPECT_EQ(deletion->window->openFlag(), c.opens) << c.status;
    EXPECT_EQ(Body(deletion->window), c.body) << c.status;
  }
}

}  // namespace
