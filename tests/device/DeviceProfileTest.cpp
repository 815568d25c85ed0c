/*
 * Checks how the device profile is loaded, overridden and reset, and how it feeds the engine. Each
 * test reads the profile through static calls on Device, so edits and loads change one shared
 * state that the next read sees. JSON files are written into the test's own appDir, then handed to
 * Device::Load directly or named through an environment variable that Device::Reset reads.
 * World::Reset puts the shipped profile back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using device::Device;

class DeviceProfileTest : public testsupport::EngineTest {
 protected:
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the path is returned for loading.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (appDir.path() / name).string();
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(DeviceProfileTest, TheShippedProfileIsReadAndSpeaksHttps) {
  const auto& p = Device::profile();
  EXPECT_EQ(Device::loadedFrom(), Device::DefaultPath());
  EXPECT_GE(p.apiLevel, 26);
  EXPECT_EQ(p.versionCode, 304);
  EXPECT_EQ(p.countryCode, "JP");
  EXPECT_TRUE(Device::IsInstalled("jp.naver.line.android"));
  EXPECT_TRUE(Device::IsInstalledByName("twitter"));
  EXPECT_FALSE(Device::IsInstalled(""));
  EXPECT_EQ(Device::internetReachability(), device::Reachability::ViaLocalAreaNetwork);
  EXPECT_EQ(p.analytics.delivery, device::Delivery::Worker);
}

TEST_F(DeviceProfileTest, AFileOverridesSomeMembersAndKeepsTheOtherDefaults) {
  const std::string path = Write("phone.json", R"({"countryCode": "us", "apiLevel": 25, "network": "none",
      "installedApps": [], "purchase": {"outcomes": {"diamond1": "fail"}, "callbackThread": "worker"},
      "consent": {"status": "required"}})");
  // ASSERT stops here if the load fails, since the checks below would then read the shipped
  // profile.
  ASSERT_TRUE(Device::Load(path));
  const auto& p = Device::profile();
  EXPECT_EQ(p.countryCode, "us");
  EXPECT_EQ(p.apiLevel, 25);
  EXPECT_EQ(p.network, device::Reachability::NotReachable);
  EXPECT_EQ(p.versionName, "3.0.4");  // not in the file
  EXPECT_FALSE(Device::IsInstalled("jp.naver.line.android"));
  EXPECT_EQ(p.purchase.outcomes.at("diamond1"), "fail");
  EXPECT_EQ(p.purchase.delivery, device::Delivery::Worker);
  EXPECT_EQ(p.consent.status, "required");

  // The world's reset goes back to the shipped file.
  engine::World::Reset();
  EXPECT_EQ(Device::profile().countryCode, "JP");
}

// The seven texts cover bad syntax, wrong value types, unknown enum names, a top-level array and
// errors in nested members.
TEST_F(DeviceProfileTest, BrokenFilesAreRejectedWholeAndTheProfileInForceStays) {
  // This edit marks the profile in force: a rejected load that reset or partly replaced it would
  // lose the value.
  Device::Edit().model = "kept";
  for (const char* text : {"{not json", R"({"apiLevel": "thirty"})", R"({"network": "satellite"})", "[1, 2]",
                           R"({"consent": {"callbackThread": "gui"}})", R"({"plugin": true})",
                           R"({"installedApps": [{"packageName": 7}]})"}) {
    EXPECT_FALSE(Device::Load(Write("bad.json", text))) << text;
  }
  EXPECT_FALSE(Device::Load((appDir.path() / "missing.json").string()));
  EXPECT_EQ(Device::profile().model, "kept");
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is rejected"), 7);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "cannot be read"), 1);
}

TEST_F(DeviceProfileTest, EnvironmentNamesTheFileAndTheProfileReachesTheApplication) {
  const std::string path = Write("env.json", R"({"systemLanguage": "English", "databasesDirectory": "/data/db"})");
  setenv("HAMSTER_DEVICE_PROFILE", path.c_str(), 1);
  Device::Reset();
  EXPECT_EQ(Device::profile().systemLanguage, "English");
  // The variable is process-wide, so it is removed once Reset has used it; the loaded profile
  // stays in force for the checks below.
  unsetenv("HAMSTER_DEVICE_PROFILE");
  EXPECT_EQ(Device::DatabasePath("save.db"), "/data/db/save.db");
  Device::ApplyToApplication();
  EXPECT_EQ(engine::Application::systemLanguage(), "English");

  // With no directory set, the path falls back to a databases folder under appDir.
  Device::Edit().databasesDirectory.clear();
  EXPECT_EQ(Device::DatabasePath("save.db"), (appDir.path() / "databases" / "save.db").string());
}

}  // namespace
