// The support mail: the form's account checks, the exact "mailto:" link it opens, and the
// contact and invite buttons following the server's switch.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "services/ContactFormPrefab.h"
#include "services/ContactManager.h"
#include "shell/LocalizationCustom.h"
#include "tests/support/EngineTest.h"

namespace {

using Localize = LocalizationCustom::LocalizeType;

// The text a percent-escaped component stands for; fails the test on a lower-case or stray escape.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '%') {
      // Letters, digits and these four marks may stand unescaped in a URL component, and anything
      // else must have been escaped. The cast is needed because isalnum is undefined for negative
      // values, which a plain char can hold for bytes above 127.
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~')
          << "unescaped '" << c << "' at " << i;
      out += c;
      continue;
    }
    const std::string hex = text.substr(i + 1, 2);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    // Each escape gives one byte, so "%E3%80%90" is put back together as the three UTF-8 bytes of
    // one character.
    out += static_cast<char>(std::stoi(hex, nullptr, 16));
    // Skips the two hex digits. The loop's own step then moves past the third character of the
    // escape.
    i += 2;
  }
  return out;
}

// Builds the form with a save record and Japanese texts for each test. The contact switch and
// address are static, so the constructor sets them anew and no test inherits what the button test
// left.
class ContactManagerTest : public testsupport::EngineTest {
 protected:
  ContactManagerTest() {
    SaveData::initFlag = false;  // a record without a database
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    SaveData::instance = save;
    save->data.resisteredId = "1234567";
    // Both text tables are selected before the form is built, because its labels and categories
    // are filled from them.
    LocalizationCustom::LoadAndSelect("Japanese", Localize::Normal);
    LocalizationCustom::LoadAndSelect("Japanese", Localize::Button);
    ContactManager::ContactFlag = true;
    ContactManager::MAIL_ADRESS = "support@quillmarsh.example";

    panel = engine::GameObject::Create("SettingPanel");
    contactButton = engine::GameObject::Create("ContactButton", panel);
    inviteButton = engine::GameObject::Create("InviteButton", panel);
    contact = services::BuildContactForm(panel, contactButton);
    // The builder is given the contact button but not the invite button, so the latter is attached
    // by hand.
    contact->inviteButton = inviteButton;
    Step(2);  // texts set, then the first category on the label
  }

  // Types `entry` and sends; the link opened, or "" when none was.
  std::string Send(const std::string& entry) {
    // The list of opened links grows over the test. Comparing its size before and after tells a
    // new link from one that an earlier call left.
    const std::size_t before = engine::Application::openedUrls().size();
    contact->gmailInput->SetValue(entry);
    contact->OpenMailer();
    const auto& urls = engine::Application::openedUrls();
    return urls.size() > before ? urls.back() : std::string();
  }

  // Plain pointers to objects made through the engine. The fixture does not delete them.
  SaveData* save = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* contactButton = nullptr;
  engine::GameObject* inviteButton = nullptr;
  ContactManager* contact = nullptr;
};

TEST_F(ContactManagerTest, MailForAJapaneseCategoryIsEscapedByteByByteInUpperCase) {
  ASSERT_EQ(contact->popupList->items.size(), 4u);
  EXPECT_EQ(contact->popupLabel->text(), "不具合の報告");

  const std::string url = Send("abc");
  const std::string head =
      "mailto:support@quillmarsh.example?subject="
      "Tuftmoor%20%E3%80%90%E4%B8%8D%E5%85%B7%E5%90%88%E3%81%AE%E5%A0%B1%E5%91%8A%E3%80%91&body=";
  // The subject is compared in its escaped form, which pins the upper-case digits and "%20" for a
  // space. The address before it stays unescaped.
  ASSERT_EQ(url.substr(0, head.size()), head);
  // The body is compared after decoding, so the expected text stays readable while Unescape checks
  // each escape on the way.
  EXPECT_EQ(Unescape(url.substr(head.size())),
            "どの画面で、どのような操作をしたときに起きたかを詳しくお書きください。\n\n"
            "---------以下は消さずに送信してください---------\n\n"
            "Gmail    : abc@gmail.com\n"
            "ID       : 1234567\n"
            "Ver      : 4.7.8\n"
            "OS       : Android OS 14 / API-34\n"
            "Device   : Quillmarsh Desktop\n"
            "Language : Japanese\n");
  // The completed address is also written back to the input, so the player sees what was put into
  // the mail.
  EXPECT_EQ(contact->gmailInput->value(), "abc@gmail.com");
}

TEST_F(ContactManagerTest, AccountEntries) {
  struct Case {
    const char* entry;
    const char* account;  // nullptr: refused with the error line
  } cases[] = {
      {"abc", "abc@gmail.com"},  {"name@example.co.jp", "name@gmail.com"}, {"", nullptr},
      {"@example.com", nullptr}, {"例：hamster.lover@gmail.com", nullptr},  // the untouched placeholder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Sets the form's texts up again before each entry, so that a case is not judged by what the
    // one before it left on screen.
    contact->SetText();
    const std::string url = Send(c.entry);
    if (c.account == nullptr) {
      EXPECT_EQ(url, "");
      // The error line takes the place of the description, so exactly one of the two is visible
      // after a refusal.
      EXPECT_TRUE(contact->errorLabel->gameObject()->activeSelf());
      EXPECT_FALSE(contact->desLabel->gameObject()->activeSelf());
      EXPECT_TRUE(contact->errorTween->enabled());
    } else {
      EXPECT_EQ(contact->gmailInput->value(), c.account);
      EXPECT_NE(url, "");
      EXPECT_FALSE(contact->errorLabel->gameObject()->activeSelf());
    }
  }
}

TEST_F(ContactManagerTest, ACategoryOfAnotherLanguageGetsNoDescription) {
  // The label no longer matches a Japanese category, so no description can be found for it.
  contact->popupLabel->SetText("Report a problem");
  const std::string url = Send("abc");
  // 6 is the length of "&body=", so decoding begins at the first character of the body.
  const std::string body = Unescape(url.substr(url.find("&body=") + 6));
  // The mail is still opened. Its body starts with the two line breaks and nine dashes, 11
  // characters, that normally follow the description.
  EXPECT_EQ(body.substr(0, 11), "\n\n---------");
}

TEST_F(ContactManagerTest, ButtonsFollowTheServerSwitchAndAUsableAddress) {
  // The characters "?", "&", "#" and a space would change the meaning of a mailto link or break
  // it, so an address with one of them counts as unusable, like an empty one.
  struct Case {
    bool flag;
    const char* address;
    bool inviteCodeUsed;
    bool contactShown;
    bool inviteShown;
  } cases[] = {
      {true, "support@quillmarsh.example", false, true, true},
      {true, "support@quillmarsh.example", true, true, false},
      {false, "support@quillmarsh.example", false, false, false},
      {true, "", false, false, false},
      {true, "support@quillmarsh.example?cc=x@y.example", false, false, false},
      {true, "a&b@quillmarsh.example", false, false, false},
      {true, "a#b@quillmarsh.example", false, false, false},
      {true, "support @quillmarsh.example", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    ContactManager::ContactFlag = c.flag;
    ContactManager::MAIL_ADRESS = c.address;
    save->data.inviteCodeFlag = c.inviteCodeUsed;
    // The buttons are updated as frames run, so the new values show only after a step.
    Step();
    EXPECT_EQ(contactButton->activeSelf(), c.contactShown);
    // The invite button needs what the contact button needs and also an unused invite code, as the
    // first two cases show.
    EXPECT_EQ(inviteButton->activeSelf(), c.inviteShown);
    if (!c.contactShown) {
      // OpenMailer is called directly here, so it has to refuse by itself and may not rely on the
      // button being hidden.
      EXPECT_EQ(Send("abc"), "");
    }
  }
}

TEST_F(ContactManagerTest, SendIsOffWhileTheCategoryListIsOpen) {
  contact->popupList->Show();
  // The collider follows the state of the list when a frame runs, so a step is needed after
  // opening and again after closing.
  Step();
  EXPECT_FALSE(contact->yesCollider->enabled());
  contact->popupList->Close();
  Step();
  EXPECT_TRUE(contact->yesCollider->enabled());
}

}  // namespace
