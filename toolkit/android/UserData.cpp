/*
 * Asks the plug-in class for device facts through one cached class handle. Each query goes through
 * CallStatic, which calls LookUp first, so no setup call is needed. Failures become empty
 * optionals there, and the query methods replace them with their default values.
 */
#include "toolkit/android/UserData.h"

#include "engine/World.h"
#include "engine/text/AsciiText.h"

namespace Quill::Android {
namespace {

std::shared_ptr<device::JavaClass>& Cached() {
  static std::shared_ptr<device::JavaClass> handle;
  return handle;
}

// Drops the handle on a world reset; the next query then looks the class up again.
ENGINE_STATIC_RESET([] { UserData::Reset(); });

}  // namespace

// Returns the cache as it is and starts no lookup, so it can be null before the first query.
const std::shared_ptr<device::JavaClass>& UserData::AJC() { return Cached(); }

const std::shared_ptr<device::JavaClass>& UserData::LookUp() {
  if (!Cached()) {
    // A failed lookup stores null, which is the same state as not yet asked, so the next call
    // tries again.
    Cached() = toolkit::java::Try<std::shared_ptr<device::JavaClass>>([] {
                 return std::make_shared<device::JavaClass>(ClassName());
               }).value_or(nullptr);
  }
  return Cached();
}

void UserData::Reset() { Cached().reset(); }

// A failed call and a Java result of "" look the same to callers.
std::string UserData::Text(const std::string& methodName, const device::JavaArgs& args) {
  return CallStatic<std::string>(methodName, args).value_or("");
}

std::string UserData::DeviceId() { return Text("getDeviceId"); }
std::string UserData::DeviceModel() { return Text("getDeviceModel"); }
std::string UserData::MacAddress() { return Text("getMacAddress"); }
std::string UserData::PackageName() { return Text("getPackageName"); }
std::string UserData::CountryCode() { return Text("getCountryCode"); }
std::string UserData::CountryCodeSim() { return Text("getCountryCodeSim"); }
std::string UserData::VersionName() { return Text("getVersionName"); }

int32_t UserData::VersionCode() {
  // Checked separately because CallStatic gives the same empty result for a missing class and a
  // failed call, and the two need different numbers here.
  if (!LookUp()) return -1;
  return CallStatic<int32_t>("getVersionCode").value_or(0);
}

bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
  return CallStatic<bool>("isExistApplicationFromApplicationName", {applicationName}).value_or(false);
}

bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
  return CallStatic<bool>("isExistApplicationFromPackageName", {packageName}).value_or(false);
}

std::string UserData::GetDatabasesDirectory(const std::string& dbName) {
  return Text("getDatabasesDirectory", {dbName});
}

std::string UserData::CountryCodeSimOrLanguage() {
  std::string sim = CountryCodeSim();
  // CountryCode is called only when the SIM gives no code, which includes a failed SIM query.
  return sim.empty() ? CountryCode() : sim;
}

bool UserData::IsJapanese() {
  if (CountryCode().empty()) return false;
  // The second call can fail on its own; it then gives "", which doesn't equal "jp", so the answer
  // is false.
  std::string code = CountryCode();  // asked a second time, as the plug-in layer always did
  for (char& c : code) c = engine::text::LowerAscii(c);
  return code == "jp";
}

}  // namespace Quill::Android
