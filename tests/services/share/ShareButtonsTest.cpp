// The sharing buttons: the texts handed to the share sheet, the activity rows the server gets, the
// screenshot's capture, preview and share, and the LINE and Twitter buttons' language and
// not-installed answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "device/DeviceProfile.h"
#include "device/ShareSheet.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/share/InviteShareButton.h"
#include "services/share/LineSendMessageButtonCustom.h"
#include "services/share/NormalTweetButton.h"
#include "services/share/ScreenShotButton.h"
#include "services/share/ShareText.h"
#include "services/share/StageShareButton.h"
#include "services/share/TweetButtonCustom.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "tests/services/ServerFixture.h"
#include "toolkit/android/UrlScheme.h"
#include "toolkit/json/JsonManager.h"
#include "ui/Texture.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// Sets up a player record, the Japanese texts and the server for the sharing buttons. Tests read
// shares from the share sheet's log and activity rows from the server's journal; the first is
// filled within the tap, the second only after stepping.
class ShareButtonsTest : public servicestest::ServerFixture {
 protected:
  ShareButtonsTest() {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Normal and Button texts are separate tables with a language each, so both are selected.
    // Expected strings are built through LocalizedText() and do not repeat the wording.
    LocalizationCustom::LoadAndSelect("Japanese", Localize::Normal);
    LocalizationCustom::LoadAndSelect("Japanese", Localize::Button);
    engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
    SaveData::initFlag = false;  // a record without a database
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    // The buttons' record and the fixture's pointer are one object, so a test that edits
    // save->data changes what the next tap sees.
    SaveData::instance = save;
    // The id ends up inside the shared texts, while the 12 diamonds and 340 coins come back as
    // user_state01 and user_state02 of a row.
    save->data.resisteredId = "QM7731";
    save->data.diamondPoint = 12;
    save->data.coinNum = 340;
  }

  // The activity rows of that category the server has received.
  std::vector<server::RequestJournal::Entry> Rows(const std::string& category) {
    // Rows are copied out of the journal, so the result stays usable while the server goes on
    // receiving requests.
    std::vector<server::RequestJournal::Entry> rows;
    for (const auto& entry : server.server().journal().Entries()) {
      if (entry.path == "/history/insertUserAction" && entry.Field("action_category") == category)
        rows.push_back(entry);
    }
    return rows;
  }

  std::vector<std::string> Shared() const {
    std::vector<std::string> texts;
    // Each logged call counts, whatever its kind, and its first argument is taken as the text.
    for (const auto& call : device::ShareSheet::log().calls()) texts.push_back(call.args.front());
    return texts;
  }

  SaveData* save = nullptr;
};

TEST_F(ShareButtonsTest, TheInviteSharesTheIdAndTheStoreLinkAndIsLogged) {
  auto* invite = engine::GameObject::Create("Invite")->AddComponent<InviteShareButton>();
  invite->OnClick();
  // The id follows text 275 with no break between them. Only the Android link block is present,
  // unlike the screenshot's text, which has an iOS block too.
  const std::string expected = LocalizedText("273") + "\n\n" + LocalizedText("274") + "\n\n" + LocalizedText("275") +
                               "QM7731" + "\n\nAndroid\n" + ShareText::AndroidStoreURL + "\n\n#tuftmoor_game";
  EXPECT_EQ(Shared(), std::vector<std::string>{expected});
  ASSERT_TRUE(StepUntilAnswered([&] { return !Rows("200").empty(); }));
  // This must be a copy: Rows() returns a temporary vector, and a reference to its first entry
  // would dangle after this statement.
  const auto row = Rows("200").front();
  std::vector<std::string> names;
  for (const auto& [name, value] : row.fields) names.push_back(name);
  // The comparison covers the order as well as the names, so adding, dropping or moving a field in
  // the request fails here. An invite sends no action_state fields.
  EXPECT_EQ(names, (std::vector<std::string>{"device_id", "user_state01", "user_state02", "user_state03",
                                             "action_category", "app_ver"}));
  EXPECT_EQ(row.Field("user_state01"), "12");
  EXPECT_EQ(row.Field("user_state02"), "340");

  // Before the player has a registered id nothing is shared or logged.
  save->data.resisteredId = "";
  // The record is read at tap time, so emptying the id after a successful share is enough to block
  // the next one. The count stays at the 1 from before.
  invite->OnClick();
  EXPECT_EQ(Shared().size(), 1u);
}

TEST_F(ShareButtonsTest, AStageShareWithoutAnIosLinkSharesEachTapAndLogsOnce) {
  DiamondShop::ResultSocialURL = "https://play.example/tuftmoor";
  // The empty iOS link leaves the whole iOS block out of the text, heading included.
  DiamondShop::ResultSocialURLiOS = "";
  auto* stage = engine::GameObject::Create("StageShare")->AddComponent<StageShareButton>();
  Step();  // the links are taken when the button starts
  stage->bodyText = LocalizedText("411") + "12" + LocalizedText("413");
  stage->stageNo = 12;
  // In the logged row the stage number 12 becomes action_state01, and this false becomes "1" in
  // action_state02.
  stage->normalStage = false;
  stage->OnClick();
  stage->OnClick();
  const std::string expected = LocalizedText("411") + "12" + LocalizedText("413") + "\n\n" + LocalizedText("274") +
                               "\n\n" + LocalizedText("275") +
                               "QM7731\n\nAndroid\nhttps://play.example/tuftmoor\n\n#tuftmoor_game";
  EXPECT_EQ(Shared(), (std::vector<std::string>{expected, expected}));
  // A fixed run of steps is needed here: waiting until a row appears would stop at the first one
  // and never notice a second.
  StepAnswered(30);
  ASSERT_EQ(Rows("201").size(), 1u);
  EXPECT_EQ(Rows("201").front().Field("action_state01"), "12");
  EXPECT_EQ(Rows("201").front().Field("action_state02"), "1");
}

class ScreenShotTest : public ShareButtonsTest {
 protected:
  ScreenShotTest() {
    auto* object = engine::GameObject::Create("ScreenShotButton");
    // The object stays inactive while the component is added and its fields are filled, then is
    // switched on, so the button does not start with those fields still null.
    object->SetActive(false);
    shot = object->AddComponent<ScreenShotButton>();
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<ui::Texture>();
    // This 400 by 400 box is the limit the captured picture is fitted into, and the sizes expected
    // below follow from it.
    preview->SetDimensions(400, 400);
    shot->targetTexture = preview;
    shot->frontPanel = engine::GameObject::Create("Front");
    shot->screenShotWindow = engine::GameObject::Create("Window")->AddComponent<MessageWindow>();
    shot->screenShotShareButton = engine::GameObject::Create("Share")->AddComponent<ScreenShotShareButton>();
    object->SetActive(true);
    Step();
  }

  // The button holds click true while a capture is under way, so its return to false marks the
  // end. Returns false when that takes more than 60 steps.
  bool Capture() {
    shot->OnClick();
    return StepUntil([&] { return !shot->click; }, 60);
  }

  ScreenShotButton* shot = nullptr;
};

TEST_F(ScreenShotTest, ACaptureIsPreviewedFittedAndSharedFromTheNewestFileOnly) {
  // The file name is made from the local time down to the second, so the clock is fixed here and
  // moved on by two seconds before the second capture to give it another name.
  clock->SetLocal(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7));
  ASSERT_TRUE(Capture());
  EXPECT_EQ(shot->path, "SS/2026-03-04-05-06-07.png");
  const std::string first = shot->AbsolutePath();
  // An upright 9:16 picture fills the height of 400 and gets a width of 400 * 9 / 16 = 225.
  EXPECT_EQ(shot->targetTexture->width(), 225);
  EXPECT_EQ(shot->targetTexture->height(), 400);
  EXPECT_TRUE(shot->targetTexture->gameObject()->activeSelf());
  // The front panel is shifted down for the capture and has to be back at 0 afterwards.
  EXPECT_EQ(shot->frontPanel->transform().localPosition().y, 0.0f);

  device::Device::Edit().capture = {960, 540, 2};
  clock->SetLocal(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 9));
  ASSERT_TRUE(Capture());
  // Now the width is the limit: 960 shrinks to 400, and 540 * 400 / 960 gives 225.
  EXPECT_EQ(shot->targetTexture->width(), 400);
  EXPECT_EQ(shot->targetTexture->height(), 225);
  // A new capture deletes the one before it. The first path was saved above because the button's
  // own path now names the new file.
  EXPECT_FALSE(std::filesystem::exists(first));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(ScreenShotButton::FolderPath()))
    ++files;
  EXPECT_EQ(files, 1);

  // The share button has the picture and the text with the id; its tap shares and logs.
  ScreenShotShareButton& share = *shot->screenShotShareButton;
  EXPECT_EQ(share.textureUrl, shot->AbsolutePath());
  // With both store links present the text has an Android block and an iOS block, in that order.
  EXPECT_EQ(share.text, LocalizedText("273") + "\n\n" + LocalizedText("274") + "\n\n" + LocalizedText("275") +
                            "QM7731" + "\n\nAndroid\n" + ShareText::AndroidStoreURL + "\n\niOS\n" +
                            ShareText::IosStoreURL + "\n\n#tuftmoor_game");
  share.OnClick();
  ASSERT_EQ(device::ShareSheet::log().Count("ShareImage"), 1);
  // The picture's path is the last argument of the share call.
  EXPECT_EQ(device::ShareSheet::log().Last("ShareImage").back(), shot->AbsolutePath());
  EXPECT_TRUE(StepUntilAnswered([&] { return !Rows("105").empty(); }));
}

TEST_F(ScreenShotTest, ACaptureThatNeverComesFreesTheButtonAfterFiveSeconds) {
  // With -1 the picture file never appears, so only the button's own time limit can end the wait.
  device::Device::Edit().capture.frames = -1;
  shot->OnClick();
  // At 60 steps a second this is four seconds, inside the limit: the button is still busy and the
  // panel still shifted. The 70 steps further down bring the total to 310, just past five seconds.
  Step(60 * 4);
  EXPECT_TRUE(shot->click);
  EXPECT_EQ(shot->frontPanel->transform().localPosition().y, -ScreenShotButton::PanelOffsetY);
  Step(70);
  EXPECT_FALSE(shot->click);
  EXPECT_EQ(shot->frontPanel->transform().localPosition().y, 0.0f);
  // Giving up is logged once, not on every step after the limit.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "did not appear"), 1);
}

TEST_F(ShareButtonsTest, LineAndTwitterButtonsFollowTheLanguageAndTellWhenTheAppIsMissing) {
  engine::GameObject::Create("Android")->AddComponent<Quill::Android::UrlScheme>();
  // Only the Normal texts switch to English; the Button texts stay Japanese from the fixture.
  LocalizationCustom::SetLanguage("English", Localize::Normal);
  auto* line = engine::GameObject::Create("Line")->AddComponent<LineSendMessageButtonCustom>();
  auto* tweet = engine::GameObject::Create("Tweet")->AddComponent<TweetButtonCustom>();
  // This Japanese text must not reach the link: under English the message opened below begins with
  // "Enjoy Tuftmoor", its space escaped as %20.
  tweet->text = "ハムスター";
  Step();
  EXPECT_FALSE(line->gameObject()->activeSelf());  // LINE is offered to Japanese players only
  tweet->OnClick();
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back().rfind("twitter://post?message=Enjoy%20Tuftmoor", 0), 0u);

  // The apps are removed only now, because the tweet above needs Twitter installed to open its
  // link.
  device::Device::Edit().installedApps.clear();
  auto* normal = engine::GameObject::Create("NormalTweet")->AddComponent<NormalTweetButton>();
  normal->errorWindow = engine::GameObject::Create("Error")->AddComponent<MessageWindow>();
  normal->errorLabel = engine::GameObject::Create("ErrorLabel")->AddComponent<ui::Label>();
  normal->InputFlag = false;
  normal->text = "hello";
  // The earlier tweet already left an entry, so the check compares the count before and after
  // instead of expecting an empty list.
  const size_t opened = engine::Application::openedUrls().size();
  normal->OnClick();
  EXPECT_EQ(engine::Application::openedUrls().size(), opened);
  EXPECT_EQ(normal->errorLabel->text(), LocalizedText("461"));
}

}  // namespace
