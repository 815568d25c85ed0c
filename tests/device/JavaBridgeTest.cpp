#include <gtest/gtest.h>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using device::JavaArgs;
using device::JavaBridge;
using device::JavaClass;
using device::JavaException;
using device::JavaObject;
using device::JavaValue;

class JavaBridgeTest : public testsupport::EngineTest {};

TEST_F(JavaBridgeTest, StaticFieldsAndTypedStaticCallsAnswerFromTheProfile) {
  // The edit comes before the read, so 25 shows that the field follows the current profile.
  device::Device::Edit().apiLevel = 25;
  EXPECT_EQ(JavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT"), 25);
  const JavaClass userData("com.quillmarsh.utility.UserData");
  EXPECT_EQ(userData.CallStatic<std::string>("getCountryCode"), "JP");
  EXPECT_EQ(userData.CallStatic<int32_t>("getVersionCode"), 304);
  EXPECT_TRUE(userData.CallStatic<bool>("isExistApplicationFromPackageName", {"com.twitter.android"}));
  EXPECT_FALSE(userData.CallStatic<bool>("isExistApplicationFromApplicationName", {"nothing"}));
  // A wrong result type, a missing member: the bridge throws, as the platform's does.
  EXPECT_THROW(userData.CallStatic<int32_t>("getCountryCode"), JavaException);
  EXPECT_THROW(userData.CallStatic("getSecret"), JavaException);
  // SDK_INT exists on the Build class above, but fields are looked up per class, so asking this
  // one throws.
  EXPECT_THROW(userData.GetStatic<int32_t>("SDK_INT"), JavaException);
  EXPECT_EQ(userData.CallStatic<int64_t>("getVersionCode"), 304);  // widening is fine
}

TEST_F(JavaBridgeTest, UnknownClassesFailEveryTimeAndEachTryIsRecorded) {
  // Two rounds show that a failed lookup is not remembered as a success: the second throws just
  // like the first.
  for (int i = 0; i < 2; ++i) {
    try {
      JavaClass missing("com.quillmarsh.utility.Nothing");
      FAIL() << "the lookup should fail";
    } catch (const JavaException& e) {
      EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.quillmarsh.utility.Nothing");
    }
  }
  EXPECT_THROW(JavaObject("com.quillmarsh.utility.Nothing"), JavaException);
  const auto calls = JavaBridge::calls();
  // Two class lookups and one construction make three records; the assertion also guards the
  // indexing below.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].ok);
  EXPECT_EQ(calls[2].kind, device::JavaCall::Kind::Construct);
}

TEST_F(JavaBridgeTest, WithoutThePluginOrOffAndroidOnlyWhatExistsIsThere) {
  // Removing the plugin takes away its classes but leaves the platform's own.
  device::Device::Edit().plugin.installed = false;
  EXPECT_FALSE(JavaBridge::IsRegistered("com.quillmarsh.utility.UserData"));
  EXPECT_TRUE(JavaBridge::IsRegistered("android.os.Build$VERSION"));
  // The reset brings the plugin back, so the failures below come from the platform change and not
  // from the edit above.
  engine::World::Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_THROW(JavaClass("android.os.Build$VERSION"), JavaException);
  EXPECT_FALSE(JavaBridge::IsRegistered("com.quillmarsh.utility.UserData"));
}

TEST_F(JavaBridgeTest, RegisteredStandInsAnswerStaticAndInstanceCallsWithTheirArguments) {
  device::JavaClassDefinition def;
  // std::get throws unless the argument holds an int32_t; the call below passes 21 and gets 42.
  def.staticMethods["twice"] = [](const JavaArgs& a) { return JavaValue(std::get<int32_t>(a.at(0).value()) * 2); };
  // Each construction returns its own method table. The greet lambda copies the greeting because
  // it runs after this function has returned: "hi" from the constructor and "there" from the call
  // give "hi there".
  def.construct = [](const JavaArgs& a) {
    const std::string greeting = a.empty() ? "hello" : a[0].ToText();
    return std::make_shared<device::JavaMethodTable>(
        "test.Greeter",
        std::map<std::string, device::JavaMethod>{
            {"greet", [greeting](const JavaArgs& b) { return JavaValue(greeting + " " + b.at(0).ToText()); }},
            {"fail", [](const JavaArgs&) -> JavaValue { throw JavaException("java.io.IOException"); }}});
  };
  JavaBridge::Register("test.Greeter", def);
  EXPECT_EQ(JavaClass("test.Greeter").CallStatic<int32_t>("twice", {21}), 42);
  const JavaObject greeter("test.Greeter", {"hi"});
  EXPECT_EQ(greeter.Call<std::string>("greet", {"there"}), "hi there");
  EXPECT_THROW(greeter.Call("fail"), JavaException);
  // No method of this name is in the table, so the bridge itself throws, unlike "fail", whose own
  // body does.
  EXPECT_THROW(greeter.Call("other"), JavaException);
  const auto greets = JavaBridge::CallsTo("test.Greeter", "greet");
  ASSERT_EQ(greets.size(), 1u);
  EXPECT_EQ(greets[0].args, (JavaArgs{"there"}));
  // A call that throws is still recorded, with ok set to false.
  EXPECT_FALSE(JavaBridge::CallsTo("test.Greeter", "fail")[0].ok);
  // A null String result reads as empty text; JavaValue keeps its Java type.
  EXPECT_EQ(device::JavaCast<std::string>(JavaValue(), "x"), "");
  EXPECT_TRUE(JavaValue("text").Is<std::string>());
  EXPECT_TRUE(JavaValue(3).Is<int32_t>());
}

}  // namespace
