// The middle generation's phone interface on the plug-in stand-in: the alert and progress
// dialogs, the link opener, the options menu, the hardware-key components and the quit
// confirmation.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"
#include "toolkit/android/AlertDialog.h"
#include "toolkit/android/AndroidBackButton.h"
#include "toolkit/android/AndroidButton.h"
#include "toolkit/android/AndroidButtonDialogQuit.h"
#include "toolkit/android/AndroidButtonDialogQuitCustom.h"
#include "toolkit/android/AndroidMenuButton.h"
#include "toolkit/android/ApplicationQuit.h"
#include "toolkit/android/ProgressDialog.h"
#include "toolkit/android/UrlScheme.h"

namespace {

using device::plugin::MakerPlugin;
using Quill::Android::AlertDialog;
using Quill::Android::AndroidMenuButton;
using Quill::Android::ProgressDialog;
using Quill::Android::R;
using Quill::Android::UrlScheme;
using Lines = std::vector<std::string>;
using Texts = std::vector<toolkit::ObjectValue>;

// Shared by all receivers, since a message reaches a component found by its object's name and not
// one the test holds. The fixture's constructor empties it, so no test sees the messages of
// another.
std::vector<std::string> heard;

// Stands for the game's own component that dialogs and menus answer to. Each message ends up in
// heard as "Method(value)", for example "Positive(p)".
class Receiver : public engine::Component {
 public:
  void Take(const std::string& method, const std::string& value) { heard.push_back(method + "(" + value + ")"); }
  void Positive(const std::string& v) { Take("Positive", v); }
  void OnShared(const std::string& v) { Take("OnShared", v); }
  void OnMenuA(const std::string& v) { Take("OnMenuA", v); }
  // Messages are found by their text name, so a handler missing from this table cannot be reached
  // under its name. The component's own table is passed along as the base, which keeps the
  // engine's messages working.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Positive", &Receiver::Positive}, {"OnShared", &Receiver::OnShared}, {"OnMenuA", &Receiver::OnMenuA}},
        Component::Messages());
    return table;
  }
};

// Replaces the action of a key component with a counter. The key check and the one-second wait
// stay in the base class, so runs shows how often they let the action through.
template <class Base>
class Counting : public Base {
 public:
  void Execute() override { ++runs; }
  int runs = 0;
};
using BackButton = Counting<Quill::Android::AndroidBackButton>;
using KeyButton = Counting<Quill::Android::AndroidButton>;

// Sets the platform to Android before any component exists, because the key components act on that
// platform alone. The plug-in components are left out here, so that a test can also check what
// happens without them.
class NativeDialogs : public testsupport::EngineTest {
 protected:
  NativeDialogs() {
    heard.clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    receiver = engine::GameObject::Create("Receiver");
    receiver->AddComponent<Receiver>();
  }
  // The plug-in components of the scene, all on one object.
  static engine::GameObject* PlacePlugInComponents() {
    // The name matters: the progress test later finds this object as "Android" in order to destroy
    // it.
    engine::GameObject* object = engine::GameObject::Create("Android");
    object->AddComponent<AlertDialog>();
    object->AddComponent<ProgressDialog>();
    object->AddComponent<UrlScheme>();
    return object;
  }
  // Runs exactly one frame with the key down. The release is only queued here and takes effect in
  // the next frame a test steps, so a press costs one frame in the frame counts of the tests.
  static void Press(engine::KeyCode key) {
    engine::Input::QueueKeyDown(key);
    engine::World::Current().Step(kFrame);
    engine::Input::QueueKeyUp(key);
  }
  // Empties the list while returning it, so each call yields just the messages that came since the
  // last one.
  static Lines Take() {
    Lines out;
    out.swap(heard);
    return out;
  }

  engine::GameObject* receiver = nullptr;
};

// An absent value adds a separator of its own, and a present one puts a separator before its text
// unless it comes first. So {1, absent, "b"} gives "1", then "_", then "_b", and {absent, 2} gives
// "_" and "_2", which is "__2" where a plain join would give "_2". An empty list and no list both
// give an empty text.
TEST_F(NativeDialogs, TheExtraDialogValuesAreJoinedWithASeparatorForEachAbsentOne) {
  struct Case {
    std::optional<Texts> params;
    const char* joined;
  } cases[] = {
      {Texts{1, std::nullopt, "b"}, "1__b"},
      {Texts{std::nullopt, 2}, "__2"},
      {Texts{"a", 2.5f, true}, "a_2.5_True"},
      {Texts{}, ""},
      {std::nullopt, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AlertDialog::JoinParams(c.params), c.joined) << c.joined;
}

TEST_F(NativeDialogs, AnAlertDialogPassesItsSixteenValuesAndATappedButtonAnswersByMessage) {
  PlacePlugInComponents();
  using Button = AlertDialog::Paramater::Button;
  // The sixteen values are the icon, the title, the message, four for each of the three buttons
  // (text, object name, method, argument) and the joined extras. The absent middle button still
  // fills its four places with empty texts, and a button without an object sends an empty name, so
  // the positions do not shift.
  const AlertDialog::Paramater paramater(R::drawable::ic_dialog_info, "題", "本文",
                                         Button("はい", receiver, "Positive", "p"), std::nullopt,
                                         Button("いいえ", nullptr, "Negative", ""), Texts{1, std::nullopt, "b"});
  AlertDialog::Show(paramater);
  EXPECT_EQ(MakerPlugin::log().Last("Dialog.show"), (Lines{"17301659", "題", "本文", "はい", "Receiver", "Positive",
                                                           "p", "", "", "", "", "いいえ", "", "Negative", "", "1__b"}));
  // Button 0 is the positive one. Its answer comes as a message to the object named "Receiver",
  // and the test steps a frame before it looks for it.
  EXPECT_TRUE(MakerPlugin::PressDialogButton(0));
  Step();
  EXPECT_EQ(Take(), (Lines{"Positive(p)"}));

  // The defaults: the alert icon, empty texts, no buttons.
  AlertDialog::Show(AlertDialog::Paramater());
  EXPECT_EQ(MakerPlugin::log().Last("Dialog.show"),
            (Lines{"17301543", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  // A null parameter set does not reach the plug-in: the count stays at the two dialogs shown
  // above.
  AlertDialog::Show(nullptr);
  EXPECT_EQ(MakerPlugin::log().Count("Dialog.show"), 2);
}

TEST_F(NativeDialogs, WithoutTheComponentOrThePlugInNothingIsShown) {
  // No plug-in component has been placed yet, so each call finds no instance, logs one line and
  // returns.
  AlertDialog::Show(AlertDialog::Paramater());
  ProgressDialog::Show(R::drawable::none, "", "loading");
  UrlScheme::Open("line://msg/text/", "x", receiver, "OnShared");
  EXPECT_EQ(log.Count(engine::LogType::Log, "AlertDialog is not exist."), 1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "ProgressDialog is not exist."), 1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "UrlScheme is not exist."), 1);
  EXPECT_FALSE(ProgressDialog::IsShow());

  // The plug-in is removed and the bridge reset before the components are placed, so they start
  // without a Java object. Unlike the missing components above, this case stays silent: no call,
  // no opened address and no log line.
  device::Device::Edit().plugin.installed = false;
  device::JavaBridge::Reset();
  PlacePlugInComponents();
  log.Clear();
  AlertDialog::Show(AlertDialog::Paramater());
  ProgressDialog::Show(R::drawable::none, "", "loading");
  UrlScheme::Open("line://msg/text/", "x", receiver, "OnShared");
  EXPECT_FALSE(AlertDialog::ExistAndroidJavaObject());
  EXPECT_FALSE(ProgressDialog::IsShow());
  EXPECT_TRUE(MakerPlugin::log().calls().empty());
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(NativeDialogs, TheProgressFlagFollowsTheLastShowOrCloseEvenWhenTheCallFails) {
  PlacePlugInComponents();
  ProgressDialog::Show(ProgressDialog::Paramater(R::drawable::none, "通信中", "お待ちください"));
  EXPECT_TRUE(ProgressDialog::IsShow());
  EXPECT_TRUE(MakerPlugin::progressShowing());
  EXPECT_EQ(MakerPlugin::log().Last("ProgressDialog.show"), (Lines{"0", "通信中", "お待ちください"}));
  ProgressDialog::Close();
  EXPECT_FALSE(ProgressDialog::IsShow());
  EXPECT_FALSE(MakerPlugin::progressShowing());

  // A plug-in class whose objects answer nothing: the calls fail quietly, the flag still moves.
  device::JavaClassDefinition silent;
  // The object can be constructed but its method table is empty, so a call to "show" finds no
  // method and is recorded as not ok.
  silent.construct = [](const device::JavaArgs&) {
    return std::make_shared<device::JavaMethodTable>("com.quillmarsh.utility.ProgressDialog",
                                                     std::map<std::string, device::JavaMethod>{});
  };
  device::JavaBridge::Register("com.quillmarsh.utility.ProgressDialog", silent);
  engine::GameObject* other = engine::GameObject::Create("Other");
  // Removes the first dialog component at once, so that the new one, created after the silent
  // class was registered, is the one Show uses.
  engine::GameObject::DestroyImmediate(engine::GameObject::Find("Android"));
  other->AddComponent<ProgressDialog>();
  ProgressDialog::Show(R::drawable::none, "", "");
  EXPECT_TRUE(ProgressDialog::IsShow());
  EXPECT_EQ(device::JavaBridge::CallsTo("com.quillmarsh.utility.ProgressDialog", "show").back().ok, false);
}

TEST_F(NativeDialogs, TheLinkOpenerEscapesTheTextAfterTheUrlAndTheReplyComesByMessage) {
  PlacePlugInComponents();
  UrlScheme::Open("line://msg/text/", "ハム 太郎 #1", receiver, "OnShared");
  // The address part stays as given and only the text is escaped, byte by byte in UTF-8: each
  // Japanese character becomes three %XX groups, a space becomes %20 and # becomes %23.
  const std::string url = "line://msg/text/%E3%83%8F%E3%83%A0%20%E5%A4%AA%E9%83%8E%20%231";
  EXPECT_EQ(MakerPlugin::log().Last("UrlScheme.open"), (Lines{url, "Receiver", "OnShared"}));
  EXPECT_EQ(engine::Application::openedUrls().back(), url);
  Step();
  EXPECT_EQ(Take(), (Lines{"OnShared(-1)"}));

  // An empty address is dropped, while an empty text is fine. Together with the first call this
  // makes two opens and not three. The missing receiver is passed as an empty name.
  UrlScheme::Open("", "x", receiver, "OnShared");
  UrlScheme::Open("twitter://post?message=", "", nullptr, "");
  EXPECT_EQ(MakerPlugin::log().Count("UrlScheme.open"), 2);
  EXPECT_EQ(MakerPlugin::log().Last("UrlScheme.open"), (Lines{"twitter://post?message=", "", ""}));

  // The percent sign and quotes are escaped, but the delimiters & = ? / : pass unchanged, so a
  // text that contains them can still affect how the link is read.
  for (auto [text, escaped] : {std::pair{"100%", "100%25"}, {"a&b=c?d/e:f", "a&b=c?d/e:f"}, {"\"q\"", "%22q%22"}}) {
    EXPECT_EQ(UrlScheme::Escape(text), escaped) << text;
  }
}

TEST_F(NativeDialogs, TheBackKeyActsAtMostOncePerSecondAndAtOnceAfterAResume) {
  auto* back = engine::GameObject::Create("Back")->AddComponent<BackButton>();
  Step();
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(back->runs, 1);
  Step(29);
  Press(engine::KeyCode::Escape);  // half a second after the first
  EXPECT_EQ(back->runs, 1);
  // The wait counts from the last run and not from the last press. This press comes 71 frames
  // after the first but only 41 after the refused one, at 60 frames a second, so it would be
  // refused too if the failed press had restarted the second.
  Step(40);
  Press(engine::KeyCode::Escape);  // more than a second after the first
  EXPECT_EQ(back->runs, 2);

  Step(5);
  // Going through pause and resume lifts the wait: the next press comes only six frames after the
  // last run and still acts.
  engine::World::Current().SetPaused(true);
  engine::World::Current().SetPaused(false);
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(back->runs, 3);

  Step(5);
  Press(engine::KeyCode::Space);  // another key: nothing
  Step(70);
  EXPECT_EQ(back->runs, 3);
}

TEST_F(NativeDialogs, AKeyButtonRunsOnItsKeyOrWhenForcedOnlyOnAndroid) {
  auto* button = engine::GameObject::Create("Key")->AddComponent<KeyButton>();
  button->KeyCode(engine::KeyCode::Space);
  Press(engine::KeyCode::Space);
  EXPECT_EQ(button->runs, 1);
  // Forcing sets a request that is held until the second is over and is then used up, which is why
  // execute is false again after the run.
  button->ForceExecute();
  Step();
  EXPECT_EQ(button->runs, 1);  // still within the second: the forced run waits
  Step(60);
  EXPECT_EQ(button->runs, 2);
  EXPECT_FALSE(button->execute);

  auto* back = engine::GameObject::Create("Back")->AddComponent<BackButton>();
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  // Lets the one-second wait run out first, so that only the platform can be the reason why
  // nothing runs below.
  Step(70);
  button->ForceExecute();
  Step();
  Press(engine::KeyCode::Space);
  Press(engine::KeyCode::Escape);
  Step(70);
  EXPECT_EQ(button->runs, 2);
  EXPECT_EQ(back->runs, 0);
}

TEST_F(NativeDialogs, TheMenuKeyShowsThePresentItemsAtTheEndOfTheFrame) {
  engine::GameObject* a = engine::GameObject::Create("objA");
  a->AddComponent<Receiver>();
  engine::GameObject::Create("objC");
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<AndroidMenuButton>();
  EXPECT_GE(menu->item.capacity(), 6u);
  // The empty slot is skipped altogether, but an item without an icon or an object keeps its place
  // as an empty text. The icons therefore read "17301568__17301586", and the n-th entry of each
  // list still belongs to the same item.
  menu->item = {
      AndroidMenuButton::Item{"終了", R::drawable::ic_menu_help, a, "OnMenuA"},
      AndroidMenuButton::Item{"ヘルプ", R::drawable::none, nullptr, "OnMenuB"}, std::nullopt,
      AndroidMenuButton::Item{"共有", R::drawable::ic_menu_share, engine::GameObject::Find("objC"), "OnMenuC"}};
  Press(engine::KeyCode::Menu);
  EXPECT_EQ(MakerPlugin::log().Last("MenuActivity.Show"),
            (Lines{"終了_ヘルプ_共有", "17301568__17301586", "objA__objC", "OnMenuA_OnMenuB_OnMenuC", "_"}));
  EXPECT_TRUE(MakerPlugin::ChooseMenuItem(0));
  Step();
  EXPECT_EQ(Take(), (Lines{"OnMenuA()"}));

  // Waits out the second after the first press, so the empty item list is what keeps the menu from
  // showing.
  Step(70);
  menu->item.clear();
  Press(engine::KeyCode::Menu);
  EXPECT_EQ(MakerPlugin::log().Count("MenuActivity.Show"), 1);
}

class QuitConfirmation : public NativeDialogs {
 protected:
  QuitConfirmation() {
    PlacePlugInComponents();
    // A confirmed quit raises the counter instead of ending the test program.
    toolkit::ApplicationQuit::SetHandler([this] { ++quits; });
  }
  int quits = 0;
};

TEST_F(QuitConfirmation, TheDialogFollowsTheCountryAndYesQuitsThroughTheAppWideManager) {
  auto* quit = engine::GameObject::Create("QuitDialog")->AddComponent<Quill::Android::AndroidButtonDialogQuit>();
  quit->SetDefaultDialogs();
  // The country is read at each Execute and compared without regard to case. Anything but JP, even
  // an empty code, gets the English dialog. Calling Execute directly also passes by the one-second
  // wait, so four dialogs can follow each other at once.
  for (auto [country, title] : {std::pair{"JP", "確認"}, {"jp", "確認"}, {"us", "Check"}, {"", "Check"}}) {
    device::Device::Edit().countryCode = country;
    quit->Execute();
    EXPECT_EQ(MakerPlugin::dialogs().back().title, title) << country;
  }
  const device::plugin::ShownDialog& us = MakerPlugin::dialogs().back();
  EXPECT_EQ(us.message, "App Exit?");
  EXPECT_EQ(us.buttons[0].text, "Yes");
  // The buttons answer to the component's own object by name. Index 0 is yes, 1 is the unused
  // middle button and 2 is no.
  EXPECT_EQ(us.buttons[0].objectName, "QuitDialog");
  EXPECT_EQ(us.buttons[1].text, "");
  EXPECT_EQ(us.buttons[2].method, "Negative");

  MakerPlugin::PressDialogButton(2);
  Step();
  EXPECT_EQ(quits, 0);
  MakerPlugin::PressDialogButton(0);
  Step();
  EXPECT_EQ(quits, 1);

  // On its key: the dialog once per second.
  quit->KeyCode(engine::KeyCode::Escape);
  device::Device::Edit().countryCode = "JP";
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(MakerPlugin::dialogs().back().message, "アプリを終了しますか？");
  EXPECT_EQ(MakerPlugin::dialogs().back().buttons[0].text, "はい");
}

TEST_F(QuitConfirmation, InTheEditorTheStockDialogsAndSixMenuItemsAreSetUpAndAPlayingGameKeepsItsOwn) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
  auto* edited = engine::GameObject::Create("Edited")->AddComponent<Quill::Android::AndroidButtonDialogQuit>();
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<AndroidMenuButton>();
  menu->item = {AndroidMenuButton::Item{"終了", R::drawable::ic_menu_help, nullptr, "OnMenuA"}};
  // Fills the list up to six slots and leaves the items already there in place, so "終了" is still
  // the first.
  menu->OnValidate();
  Step();
  EXPECT_EQ(edited->jp.title, "確認");
  EXPECT_EQ(edited->us.message, "App Exit?");
  ASSERT_TRUE(edited->us.negativeButton);
  EXPECT_EQ(edited->us.negativeButton->GameObject(), edited->gameObject());
  ASSERT_EQ(menu->item.size(), 6u);
  EXPECT_EQ(menu->item[0]->text, "終了");
  EXPECT_TRUE(menu->item[5].has_value());

  // Outside the editor the stock texts are not filled in: the title set here survives the frame,
  // and the untouched Japanese title stays empty.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  auto* played = engine::GameObject::Create("Played")->AddComponent<Quill::Android::AndroidButtonDialogQuit>();
  played->us.title = "Quit?";
  Step();
  EXPECT_EQ(played->us.title, "Quit?");
  EXPECT_EQ(played->jp.title, "");
}

TEST_F(QuitConfirmation, TheCustomVariantQuitsTooAndWithoutAManagerYesDoesNothing) {
  auto* custom =
      engine::GameObject::Create("QuitCustom")->AddComponent<Quill::Android::AndroidButtonDialogQuitCustom>();
  custom->SetDefaultDialogs();
  custom->Execute();
  MakerPlugin::PressDialogButton(0);
  Step();
  EXPECT_EQ(quits, 1);

  // Without a handler a tapped yes is simply lost, and Request tells its caller so by returning
  // false.
  toolkit::ApplicationQuit::SetHandler(nullptr);
  MakerPlugin::PressDialogButton(0);
  Step();
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(toolkit::ApplicationQuit::Request());
}

}  // namespace
