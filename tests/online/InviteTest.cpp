// Invitations on the local server: a code is another player's registered id, taken once per
// device; the reply's outcome sets the reason shown and, for an acceptance, the stored flag; the
// ladder shows the steps reached and the meter.

#include <gtest/gtest.h>

#include "online/InviteManager.h"
#include "online/InvitePrefab.h"
#include "server/UserAccounts.h"
#include "shell/LocalizationCustom.h"
#include "tests/online/OnlineServerFixture.h"
#include "toolkit/device/Global.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// Two registered players share one local server, and the windows under test act for whichever of
// them Global::deviceId names. The base fixture's constructor has already set its own device id by
// the time this one runs, so the invitee's id replaces it before any window is placed. Waiting for
// loadRewardList lets the first ladder arrive here, so that its reply cannot land in the middle of
// a test that puts in its own ladder or counts requests.
class Invite : public onlinetest::OnlineServerFixture {
 protected:
  Invite() {
    inviter = Account("Mochi");
    invitee = Account("Sora");
    Global::deviceId = invitee.deviceId;
    invite = online::PlaceInviteWindows(engine::GameObject::Create("UI Root"), engine::GameObject::Create("Buttons"));
    Step();
    EXPECT_TRUE(Wait([&] { return invite->loadRewardList != nullptr; }));
  }
  // Writes the player straight into the server's database, without a request. The tables are
  // created first because the insert needs them; the constructor comes through here twice, so
  // creating them again has to be harmless. A creation that yields no account throws at value().
  server::UserAccounts::Account Account(const std::string& name) {
    return server.server().database().With([&](sqlite3* db) {
      server::UserAccounts::CreateTables(db);
      return server::UserAccounts::Create(db, name, "jp").value();
    });
  }
  // Submits a code and waits for the reply.
  void Submit(const std::string& code) {
    invite->input->SetValue(code);
    invite->SubmitInviteOkButton();
    // access stays true while a submission is under way. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(Wait([&] { return !invite->access; }));
  }
  std::string Text(const char* key) { return LocalizationCustom::Get(key, Localize::Normal); }

  server::UserAccounts::Account inviter;
  server::UserAccounts::Account invitee;
  InviteManager* invite = nullptr;
};

// The refused codes come before the accepted one, because an acceptance uses up the device's
// single code and later answers would then be 260.
TEST_F(Invite, ACodeIsTakenOnceAndOnlyFromAnotherPlayer) {
  invite->OpenInviteCodeWindow();
  Submit("000000000");
  EXPECT_EQ(invite->errorLabel->text(), Text("259"));  // no player holds it
  Submit(invitee.resisteredId);
  EXPECT_EQ(invite->errorLabel->text(), Text("261"));  // the player's own
  Submit(inviter.resisteredId);
  EXPECT_EQ(invite->errorLabel->text(), Text("262"));
  EXPECT_TRUE(invite->inputOkFlag);
  Submit(inviter.resisteredId);
  EXPECT_EQ(invite->errorLabel->text(), Text("260"));  // this device has used its code
  // The inviter's ladder now counts one invited player.
  Global::deviceId = inviter.deviceId;
  // A second set of windows is placed after the device id changes, so that its ladder is loaded
  // for the inviter; the first set still holds the invitee's.
  auto* ladder =
      online::PlaceInviteWindows(engine::GameObject::Create("Other Root"), engine::GameObject::Create("Other Buttons"));
  Step();
  ASSERT_TRUE(Wait([&] { return ladder->loadRewardList != nullptr; }));
  EXPECT_EQ(ladder->loadRewardList->invite_num, 1);
}

// Replies go straight to the handler, so outcomes can be tried that the server would not give in
// this order. Codes 0 and 5 both accept, while 2 and 4 share one reason. A reply with no
// error_code must not pass for code 0, and the acceptance in the first case must not linger into
// the second.
TEST_F(Invite, TheReplysOutcomeChoosesTheReasonAndOnlyANamedAcceptanceIsKept) {
  struct Case {
    std::string reply;
    const char* text;  // none: nothing shown
    bool accepted;
  } cases[] = {
      {R"({"error_code":0})", "262", true},  {R"({"error_code":1})", "259", false},
      {R"({"error_code":2})", "260", false}, {R"({"error_code":3})", "261", false},
      {R"({"error_code":4})", "260", false}, {R"({"error_code":5})", "262", true},
      {R"({"eof":true})", nullptr, false},
  };
  for (const Case& c : cases) {
    invite->OpenInviteCodeWindow();
    invite->SubmitInviteCodeSuccess(*Replied(c.reply));
    EXPECT_EQ(invite->inputOkFlag, c.accepted) << c.reply;
    EXPECT_EQ(invite->errorLabel->gameObject()->activeSelf(), c.text != nullptr) << c.reply;
    if (c.text != nullptr) {
      EXPECT_EQ(invite->errorLabel->text(), Text(c.text)) << c.reply;
    }
  }
}

// The single request counted at the end covers both rules: the empty code sends nothing, and the
// second press falls while access is still set.
TEST_F(Invite, EmptyOrRepeatedSubmissionsSendOneRequestAndTheWindowClosesTwoSecondsAfterAcceptance) {
  invite->OpenInviteCodeWindow();
  invite->input->SetValue("");
  invite->SubmitInviteOkButton();
  EXPECT_FALSE(invite->access);
  invite->input->SetValue(inviter.resisteredId);
  invite->SubmitInviteOkButton();
  invite->SubmitInviteOkButton();
  ASSERT_TRUE(Wait([&] { return !invite->access; }));
  EXPECT_EQ(Requests("/user/submitInviteCode"), 1);
  ASSERT_TRUE(invite->inputOkFlag);
  // At sixty steps a second, this looks one second after the reply and then, at 130 steps, just
  // past two.
  Step(60);
  EXPECT_TRUE(invite->messageWindow->openFlag());
  Step(70);
  EXPECT_FALSE(invite->messageWindow->openFlag());
}

// With 3 invited and needs of 1, 3 and 5, the meter stands at 3 / 5 = 0.6. The second step counts
// as reached because its need is met exactly; the third does not.
TEST_F(Invite, TheLadderMarksTheStepsReachedAndFillsTheMeter) {
  auto ladder = std::make_shared<InviteManager::LoadRewardList>();
  ladder->invite_num = 3;
  ladder->reward_list =
      std::vector<std::optional<InviteManager::RewardList>>{InviteManager::RewardList{.id = 1,
                                                                                      .invite_needed_num = 1,
                                                                                      .present_cat_id = 21,
                                                                                      .present_id = 1,
                                                                                      .present_volume = 1},
                                                            InviteManager::RewardList{.id = 2,
                                                                                      .invite_needed_num = 3,
                                                                                      .present_cat_id = 1,
                                                                                      .present_id = 1,
                                                                                      .present_volume = 500},
                                                            InviteManager::RewardList{.id = 3,
                                                                                      .invite_needed_num = 5,
                                                                                      .present_cat_id = 21,
                                                                                      .present_id = 1,
                                                                                      .present_volume = 9}};
  // A fresh window on this ladder.
  for (auto& row : invite->rewardList) engine::GameObject::Destroy(row->gameObject());
  // The row objects were just destroyed, so their entries must go too, or the count of three below
  // would include them.
  invite->rewardList.clear();
  // Cleared so that the 5 in "3 / 5" comes from this ladder and not from the one the server sent.
  invite->maxInviteNum = 0;
  invite->rewardIndexBase->gameObject()->SetActive(true);
  // The window shares this object with the test, so the change to ladder->reward_list further down
  // reaches it without another assignment.
  invite->loadRewardList = ladder;
  invite->CreateRewardList();
  ASSERT_EQ(invite->rewardList.size(), 3u);
  EXPECT_FLOAT_EQ(invite->inviteMeter->fillAmount(), 0.6f);
  EXPECT_EQ(invite->inviteNumLabel->text(), "3 / 5");
  EXPECT_TRUE(invite->rewardList[1]->clearLabel->gameObject()->activeSelf());
  EXPECT_FALSE(invite->rewardList[2]->clearLabel->gameObject()->activeSelf());
  EXPECT_FALSE(invite->rewardList[0]->getCountLabel->gameObject()->activeSelf());  // an amount of 1 is not shown
  EXPECT_EQ(invite->rewardList[2]->getRankLabel->text(), Text("265") + "5");
  // A ladder whose steps need no invitation leaves the meter empty.
  ladder->reward_list =
      std::vector<std::optional<InviteManager::RewardList>>{InviteManager::RewardList{.invite_needed_num = 0}};
  // The highest need is now 0 while invite_num is still 3, so a plain division would be 3 / 0; the
  // meter has to read 0 instead.
  invite->maxInviteNum = 0;
  invite->SetRewardList();
  EXPECT_FLOAT_EQ(invite->inviteMeter->fillAmount(), 0.0f);
}

}  // namespace
