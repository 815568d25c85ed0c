/*
 * Holds the one device profile in force and answers questions from it. The first access through
 * Edit installs the defaults and then tries the file at DefaultPath; Load replaces the profile
 * only once the whole text has been accepted, and Use installs one directly. FromJson maps the
 * plain fields first and then fills in the settings written as words. Reset empties the state, so
 * the next access starts over from the defaults and the file.
 */
#include "device/DeviceProfile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/json/JsonMapper.h"

namespace device {

// The file's members and sections are the profile's own fields, read through these declarations;
// the network and the callback threads, which the file writes as words, are read by hand.
HAMSTER_RECORD(InstalledApp, packageName, applicationName)
HAMSTER_RECORD(PluginProfile, installed, referrerMode, referrer, urlSchemeResult, adLoad, adShow)
HAMSTER_RECORD(PurchaseProfile, initialize, initializeFailure, outcome, outcomes, failure, unknownProducts,
               unavailableProducts, unconfirmed)
HAMSTER_RECORD(AdsProfile, initialize, adapters, bannerLoads, interstitialLoads, rewardedLoads, autoClose, density)
HAMSTER_RECORD(ConsentProfile, status, updateError, formError, privacyFormError, tracking)
HAMSTER_RECORD(AnalyticsProfile, dependencyStatus)
HAMSTER_RECORD(CaptureProfile, width, height, frames)
HAMSTER_RECORD(DeviceProfile, platform, deviceId, macAddress, deviceUniqueIdentifier, model, operatingSystem,
               packageName, productName, countryCode, simCountryCode, apiLevel, versionCode, versionName,
               systemLanguage, databasesDirectory, safeAreaWidth, installedApps, plugin, purchase, ads, consent,
               analytics, capture)

namespace {

using nlohmann::json;

// The file writes each service's callback thread as a word; a section without one keeps its default.
void ReadDelivery(const json& file, const char* section, Delivery& out) {
  // A missing section or key returns early and leaves the default in place; a present key must
  // hold one of the two words, or the whole profile is rejected.
  if (!file.contains(section) || !file.at(section).contains("callbackThread")) return;
  const std::string v = file.at(section).at("callbackThread").get<std::string>();
  if (v == "main") {
    out = Delivery::MainThread;
  } else if (v == "worker") {
    out = Delivery::Worker;
  } else {
    throw std::runtime_error("callbackThread must be \"main\" or \"worker\"");
  }
}

// An absent "network" keeps the default, but an unknown word throws, which FromJson turns into its
// error text.
void ReadNetwork(const json& file, Reachability& out) {
  if (!file.contains("network")) return;
  const std::string n = file.at("network").get<std::string>();
  if (n == "none") {
    out = Reachability::NotReachable;
  } else if (n == "carrier") {
    out = Reachability::ViaCarrierDataNetwork;
  } else if (n == "wifi") {
    out = Reachability::ViaLocalAreaNetwork;
  } else {
    throw std::runtime_error("network must be \"none\", \"carrier\" or \"wifi\"");
  }
}

// An empty profile means nothing has been accessed or installed yet, which is Edit's cue to load.
// The source is the path of the last accepted file, or empty for defaults and for profiles given
// to Use.
struct DeviceProfileState {
  std::optional<DeviceProfile> profile;
  std::string source;
};

DeviceProfileState& deviceProfileState() {
  static DeviceProfileState s;
  // The static initializer runs once, so the reset is registered a single time however often the
  // state is fetched.
  static const bool registered = [] {
    engine::World::AddStaticReset([] { Device::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

// Returns nullopt and fills the error text when parsing, mapping or a word check fails; on success
// the error argument is left untouched.
std::optional<DeviceProfile> DeviceProfile::FromJson(const std::string& text, std::string& error) {
  try {
    const json file = json::parse(text);
    engine::json::Result<DeviceProfile> mapped = engine::json::FromJsonValue<DeviceProfile>(file);
    if (!mapped) throw std::runtime_error(mapped.error);
    DeviceProfile& p = mapped.value;
    // The mapping has to come first, since these readers write into the mapped value.
    ReadNetwork(file, p.network);
    ReadDelivery(file, "purchase", p.purchase.delivery);
    ReadDelivery(file, "ads", p.ads.delivery);
    ReadDelivery(file, "consent", p.consent.delivery);
    ReadDelivery(file, "analytics", p.analytics.delivery);
    // p is a reference into the mapping result, so without the move the whole profile would be
    // copied.
    return std::move(p);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::string Device::DefaultPath() {
  // A variable that is set but empty counts as unset and falls through to the data folder.
  if (const char* path = std::getenv("HAMSTER_DEVICE_PROFILE"); path != nullptr && *path != '\0') return path;
  return engine::Application::dataPath() + "/device/profile.json";
}

bool Device::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warning("device profile \"" + path + "\" cannot be read; the profile in force stays");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<DeviceProfile> loaded = DeviceProfile::FromJson(text.str(), error);
  if (!loaded) {
    engine::Log::Warning("device profile \"" + path + "\" is rejected: " + error);
    return false;
  }
  // Reached only after a successful parse, so a bad file never disturbs the current profile or its
  // recorded source.
  DeviceProfileState& s = deviceProfileState();
  s.profile = std::move(*loaded);
  s.source = path;
  return true;
}

const DeviceProfile& Device::profile() { return Edit(); }

DeviceProfile& Device::Edit() {
  DeviceProfileState& s = deviceProfileState();
  if (!s.profile) {
    // The defaults go in before the file is tried. If Load then rejects the file, they remain in
    // force, and later calls do not try it again.
    s.profile = DeviceProfile{};
    const std::string path = DefaultPath();
    // A missing default file is normal and passes without the warning that Load would log.
    if (std::filesystem::exists(path)) Load(path);
  }
  return *s.profile;
}

void Device::Use(DeviceProfile profile) {
  DeviceProfileState& s = deviceProfileState();
  s.profile = std::move(profile);
  // A profile handed in directly has no file, so loadedFrom must not go on naming an earlier one.
  s.source.clear();
}

std::string Device::loadedFrom() {
  // Forces the first load, so the source is settled before it is read.
  profile();
  return deviceProfileState().source;
}

bool Device::IsInstalled(const std::string& packageName) {
  for (const InstalledApp& app : profile().installedApps) {
    // The empty check keeps an entry without a package name from matching an empty query.
    if (!packageName.empty() && app.packageName == packageName) return true;
  }
  return false;
}

bool Device::IsInstalledByName(const std::string& applicationName) {
  for (const InstalledApp& app : profile().installedApps) {
    if (!applicationName.empty() && app.applicationName == applicationName) return true;
  }
  return false;
}

std::string Device::DatabasePath(const std::string& dbName) {
  // With no configured directory, the folder is a sibling of the persistent data folder:
  // "/data/app/files" and "save.db" give "/data/app/databases/save.db".
  std::filesystem::path folder = profile().databasesDirectory;
  if (folder.empty())
    folder = std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "databases";
  return (folder / dbName).string();
}

// Load and Use do not call this, so after changing the language or platform it has to be called
// for Application to follow.
void Device::ApplyToApplication() {
  const DeviceProfile& p = profile();
  engine::Application::SetSystemLanguage(p.systemLanguage);
  // Linux is the fallback for any platform name that does not match exactly, including different
  // letter case.
  engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
  if (p.platform == "Android") platform = engine::RuntimePlatform::Android;
  if (p.platform == "IPhonePlayer") platform = engine::RuntimePlatform::IPhonePlayer;
  if (p.platform == "OSXPlayer") platform = engine::RuntimePlatform::OSXPlayer;
  engine::Application::SetPlatform(platform);
}

// Also run by the world's static reset; the file is read again on the next access, not here.
void Device::Reset() {
  DeviceProfileState& s = deviceProfileState();
  s.profile.reset();
  s.source.clear();
}

}  // namespace device
