// Device facts through the Java bridge, with the plug-in stand-in and without it, and the base
// URL that depends on the API level.

#include <gtest/gtest.h>

#include <string>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "tests/support/EngineTest.h"
#include "toolkit/android/AndroidBase.h"
#include "toolkit/android/DontDestroyAndroidSingleton.h"
#include "toolkit/android/UserData.h"
#include "toolkit/device/AndroidApiLevel.h"
#include "toolkit/device/Global.h"
#include "toolkit/device/Utility.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace devicefacts_test {

using Quill::Android::UserData;

// Puts the test on a phone or on a desktop. It lives in a named namespace because the fixture for
// the oldest plug-ins, further down, derives from it.
class DeviceFacts : public testsupport::EngineTest {
 protected:
  // The phone as the profile describes it, with or without the maker's plug-in.
  static void Phone(bool plugin) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    device::Device::Edit().plugin.installed = plugin;
    // The bridge is reset last, after the platform and the plug-in flag are in place, so it starts
    // over with the new settings.
    device::JavaBridge::Reset();
  }
  // No Java at all, as on a desktop player.
  static void Desktop() {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    device::JavaBridge::Reset();
  }
};

TEST_F(DeviceFacts, ThePlugInAnswersFromTheDeviceProfile) {
  Phone(true);
  // A reference to the live profile: changes made through it later in the test show up in the next
  // call without another bridge reset.
  auto& profile = device::Device::Edit();
  profile.countryCode = "Jp";
  profile.simCountryCode = "";
  EXPECT_EQ(UserData::DeviceId(), profile.deviceId);
  EXPECT_EQ(UserData::DeviceModel(), profile.model);
  EXPECT_EQ(UserData::PackageName(), profile.packageName);
  EXPECT_EQ(UserData::VersionCode(), 304);
  EXPECT_EQ(UserData::VersionName(), profile.versionName);
  EXPECT_EQ(UserData::CountryCodeSimOrLanguage(), "Jp");  // no SIM country: the device's
  EXPECT_TRUE(UserData::IsJapanese());
  EXPECT_TRUE(UserData::IsExistApplicationFromPackageName("jp.naver.line.android"));
  EXPECT_TRUE(UserData::IsExistApplicationFromApplicationName("twitter"));
  EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("com.example.none"));
  EXPECT_EQ(UserData::GetDatabasesDirectory("save.db"), device::Device::DatabasePath("save.db"));
  // One call to UserData::DeviceId so far has reached the Java class exactly once.
  EXPECT_EQ(device::JavaBridge::Count("com.quillmarsh.utility.UserData", "getDeviceId"), 1);

  // The letter case of the code does not matter, and an empty code is not Japanese. The SIM
  // country stays empty during the loop, so the device's own code decides.
  for (auto [code, japanese] : {std::pair{"JP", true}, {"jp", true}, {"us", false}, {"", false}}) {
    profile.countryCode = code;
    EXPECT_EQ(UserData::IsJapanese(), japanese) << code;
    EXPECT_EQ(Utility::Japanese(), japanese) << code;
  }
  // Once the SIM names a country it wins over the device's code.
  profile.simCountryCode = "US";
  EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "US");
  EXPECT_EQ(Utility::DeviceId(), profile.deviceId);
}

TEST_F(DeviceFacts, WithoutThePlugInEveryFactHasItsFailureValueAndTheLookupIsTriedAgain) {
  Phone(false);
  EXPECT_EQ(UserData::DeviceId(), "");
  EXPECT_EQ(UserData::CountryCode(), "");
  // -1 says that the plug-in class was not found; a class that is there but fails the call gives 0
  // instead, as the next test shows.
  EXPECT_EQ(UserData::VersionCode(), -1);
  EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("jp.naver.line.android"));
  EXPECT_FALSE(UserData::IsJapanese());
  EXPECT_EQ(UserData::AJC(), nullptr);
  EXPECT_TRUE(log.lines().empty());  // the plug-in layer logs nothing of its own

  // The stored id is what is left; writing it stores it at once.
  EXPECT_EQ(Utility::DeviceId(), "");
  Utility::SetDeviceId("kept-id");
  engine::Prefs::Reset();  // read back from the file
  EXPECT_EQ(Utility::DeviceId(), "kept-id");
  device::Device::Edit().macAddress = "02:00:00:00:00:01";
  Phone(true);
  // With an empty device id the MAC address answers, and it goes before "kept-id", which is still
  // in the preferences.
  device::Device::Edit().deviceId = "";
  EXPECT_EQ(Utility::DeviceId(), "02:00:00:00:00:01");  // found on the next call
  EXPECT_NE(UserData::AJC(), nullptr);
}

TEST_F(DeviceFacts, AVersionCodeCallThatFailsGivesZero) {
  Phone(true);
  // Registering the class with an empty method table lets the lookup of the class succeed and each
  // call on it fail.
  device::JavaBridge::Register("com.quillmarsh.utility.UserData", {});  // a class without the method
  EXPECT_EQ(UserData::VersionCode(), 0);
  EXPECT_EQ(UserData::VersionName(), "");
}

TEST_F(DeviceFacts, TheApiLevelPicksTheSchemeOfTheBaseUrl) {
  Quillmarsh::Json::URL::SetServerHost("game.example");
  // One row: whether Java is there, the level it reports, whether that counts as older, and the
  // base URL. The border lies between 25, which gets http, and 26, which gets https.
  struct Case {
    bool java;
    int level;
    bool older;
    const char* base;
  } cases[] = {
      {true, 25, true, "http://game.example"},
      {true, 26, false, "https://game.example"},
      {true, 34, false, "https://game.example"},
      {false, 0, false, "https://game.example"},  // unreadable: counts as 999
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The level is kept once it has been read, so without this reset a row would still see the
    // level of the row before. The log is cleared for the same reason, since errors are counted
    // per row.
    AndroidApiLevel::Reset();
    log.Clear();
    if (c.java) {
      Phone(true);
      device::Device::Edit().apiLevel = c.level;
    } else {
      Desktop();
    }
    // This call and the three after it each need the level, which makes four failed reads, and so
    // four errors, in the row without Java.
    EXPECT_EQ(AndroidApiLevel::IsOlder(), c.older);
    EXPECT_EQ(Quillmarsh::Json::URL::AWSMain(), c.base);
    EXPECT_EQ(Quillmarsh::Json::URL::Purchase("GetProductList"), std::string(c.base) + "/Purchase/GetProductList");
    EXPECT_EQ(Quillmarsh::Json::URL::UtilFlags(), std::string(c.base) + "/user/checkUtil");
    // A level read once stays; one that could not be read is tried (and logged) on every call.
    EXPECT_EQ(log.Count(engine::LogType::Error), c.java ? 0 : 4);
  }
  // A host must come without a scheme or a path; a refused one leaves the earlier host in force.
  EXPECT_FALSE(Quillmarsh::Json::URL::SetServerHost("https://other.example/x"));
  EXPECT_EQ(Quillmarsh::Json::URL::ServerHost(), "game.example");
}

TEST_F(DeviceFacts, FieldNamesThatDoNotFollowTheSnakeCaseRule) {
  using Quillmarsh::Json::Post;
  // These texts are the field names as they are sent, so their irregular spellings have to stay.
  // UserValue1 and UserValue01 give the same name, UserScore2 has no leading zero where UserState1
  // has one, and AppVer holds a value while AppVerStr holds the field's name.
  struct Case {
    const char* got;
    const char* want;
  } cases[] = {
      {Post::PruductId, "pruduct_id"},
      {Post::DeviceID, "device_id"},
      {Post::UserState1, "user_state01"},
      {Post::UserState14, "user_state14"},
      {Post::UserValue1, "user_value01"},
      {Post::UserValue01, "user_value01"},
      {Post::OuchiUserId, "ouchi_user_id"},
      {Post::UserScore2, "user_score2"},
      {Post::AppVerStr, "app_ver"},
      {Post::AppVer, "1"},
      {Post::FBIdentity, "friend_identity"},
      {Post::PsId, "psId"},
      {Post::DressClothes, "c"},
  };
  for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);
  // The same number as the version code the device profile reports in the first test.
  EXPECT_EQ(Post::AppVerCode, 304);
}

// A plug-in component of the middle generation, on the stand-in's progress dialog.
class ProgressProbe : public Quill::Android::AndroidBase<ProgressProbe> {
 public:
  // Read from a field and not fixed, so a test can point an existing component at another Java
  // class.
  std::string ClassName() const override { return className; }
  std::string className = "com.quillmarsh.utility.ProgressDialog";
};

TEST_F(DeviceFacts, MiddleGenerationPlugInCallsActOnTheSceneInstanceAndSwallowFailures) {
  Phone(true);
  // There is no component in the scene yet. Both forms of the call log that and go on, and the one
  // with a result gives 0.
  ProgressProbe::Call("show", {0, "title", "message"});
  EXPECT_EQ(ProgressProbe::Call<int32_t>("show"), 0);
  EXPECT_EQ(log.Count(engine::LogType::Log, "ProgressProbe is not exist."), 2);

  auto* probe = engine::GameObject::Create("progress")->AddComponent<ProgressProbe>();
  ProgressProbe::Call("show", {0, "title", "message"});
  EXPECT_NE(ProgressProbe::AJO(), nullptr);
  // Only the call made after the component existed has reached Java; the two before it did not.
  EXPECT_EQ(device::JavaBridge::Count("com.quillmarsh.utility.ProgressDialog", "show"), 1);
  // A failed call gives the empty value of the requested type.
  EXPECT_EQ(ProgressProbe::Call<std::string>("noSuchMethod"), "");

  // The name changes after the Java object was made. The object therefore stays, while the class
  // is looked up under the new name and not found, so the static call at the end gives 0.
  probe->className = "com.example.Missing";
  auto* other = engine::GameObject::Create("other")->AddComponent<ProgressProbe>();  // a duplicate
  (void)other;
  // The component that was there first remains the instance; adding a second one does not replace
  // it.
  EXPECT_EQ(ProgressProbe::Instance(), probe);
  EXPECT_TRUE(ProgressProbe::ExistAndroidJavaObject());  // made before: kept
  EXPECT_FALSE(ProgressProbe::ExistAndroidJavaClass());
  EXPECT_EQ(ProgressProbe::CallStatic<int32_t>("anything"), 0);
}

}  // namespace devicefacts_test

// Oldest-generation plug-in components find their class by their short type name.
namespace probe {

// The type's own name, without its namespace, picks the Java class, so renaming this type would
// send its calls to another class.
class AndroidCommandManager : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<AndroidCommandManager> {};
// The bridge has no class of this name, which gives the case of a missing plug-in.
class NoSuchPlugin : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<NoSuchPlugin> {};

// Adds nothing of its own; it exists to use the phone setup under another test suite name.
class OldPlugins : public devicefacts_test::DeviceFacts {};

TEST_F(OldPlugins, CallsGoToTheBridgePluginClassNamedAfterTheType) {
  Phone(true);
  auto* manager = engine::GameObject::Create("commands")->AddComponent<AndroidCommandManager>();
  EXPECT_TRUE(manager->CallStaticAction("OnPause"));
  EXPECT_EQ(device::JavaBridge::Count("com.quillmarsh.bridgeplugin.AndroidCommandManager", "OnPause"), 1);
  // The class is there but the method is not, and the log says that the call failed. A missing
  // class, further down, has a message of its own.
  EXPECT_FALSE(manager->CallStaticAction("NoSuchMethod"));
  EXPECT_EQ(log.Count(engine::LogType::Log, "GetPlugin().CallStatic(methodName, args)の実行に失敗しました。"), 1);
  // The second argument is what comes back when the call fails.
  EXPECT_EQ(manager->CallStaticFunc<int32_t>("NoSuchMethod", 7), 7);

  auto* missing = engine::GameObject::Create("missing")->AddComponent<NoSuchPlugin>();
  EXPECT_FALSE(missing->CallStaticAction("Open"));
  // Repeated to show that a missing class is reported on each call, not just on the first.
  EXPECT_FALSE(missing->CallStaticAction("Open"));
  EXPECT_EQ(log.Count(engine::LogType::Log, "com.quillmarsh.bridgeplugin.NoSuchPluginは存在しません。"), 2);
  EXPECT_EQ(missing->CallStaticFunc<std::string>("Open", "fallback"), "fallback");
}

}  // namespace probe
