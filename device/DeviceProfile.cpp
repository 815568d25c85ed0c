#include "device/DeviceProfile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace device {
namespace {

using nlohmann::json;

template <class T>
void Read(const json& j, const char* key, T& out) {
  if (j.contains(key)) out = j.at(key).get<T>();
}

void ReadDelivery(const json& j, Delivery& out) {
  if (!j.contains("callbackThread")) return;
  const std::string v = j.at("callbackThread").get<std::string>();
  if (v == "main") {
    out = Delivery::MainThread;
  } else if (v == "worker") {
    out = Delivery::Worker;
  } else {
    throw std::runtime_error("callbackThread must be \"main\" or \"worker\"");
  }
}

struct DeviceProfileState {
  std::optional<DeviceProfile> profile;
  std::string source;
};

DeviceProfileState& deviceProfileState() {
  static DeviceProfileState s;
  static const bool registered = [] {
    engine::World::AddStaticReset([] { Device::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

std::optional<DeviceProfile> DeviceProfile::FromJson(const std::string& text, std::string& error) {
  try {
    const json j = json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the profile is not a JSON object");
    DeviceProfile p;
    Read(j, "platform", p.platform);
    Read(j, "deviceId", p.deviceId);
    Read(j, "macAddress", p.macAddress);
    Read(j, "deviceUniqueIdentifier", p.deviceUniqueIdentifier);
    Read(j, "model", p.model);
    Read(j, "operatingSystem", p.operatingSystem);
    Read(j, "packageName", p.packageName);
    Read(j, "productName", p.productName);
    Read(j, "countryCode", p.countryCode);
    Read(j, "simCountryCode", p.simCountryCode);
    Read(j, "apiLevel", p.apiLevel);
    Read(j, "versionCode", p.versionCode);
    Read(j, "versionName", p.versionName);
    Read(j, "systemLanguage", p.systemLanguage);
    Read(j, "databasesDirectory", p.databasesDirectory);
    Read(j, "safeAreaWidth", p.safeAreaWidth);
    if (j.contains("installedApps")) {
      for (const json& app : j.at("installedApps")) {
        InstalledApp a;
        Read(app, "packageName", a.packageName);
        Read(app, "applicationName", a.applicationName);
        p.installedApps.push_back(a);
      }
    }
    if (j.contains("network")) {
      const std::string n = j.at("network").get<std::string>();
      if (n == "none") {
        p.network = Reachability::NotReachable;
      } else if (n == "carrier") {
        p.network = Reachability::ViaCarrierDataNetwork;
      } else if (n == "wifi") {
        p.network = Reachability::ViaLocalAreaNetwork;
      } else {
        throw std::runtime_error("network must be \"none\", \"carrier\" or \"wifi\"");
      }
    }
    if (j.contains("plugin")) {
      const json& s = j.at("plugin");
      Read(s, "installed", p.plugin.installed);
      Read(s, "referrerMode", p.plugin.referrerMode);
      Read(s, "referrer", p.plugin.referrer);
      Read(s, "urlSchemeResult", p.plugin.urlSchemeResult);
      Read(s, "adLoad", p.plugin.adLoad);
      Read(s, "adShow", p.plugin.adShow);
    }
    if (j.contains("purchase")) {
      const json& s = j.at("purchase");
      Read(s, "initialize", p.purchase.initialize);
      Read(s, "initializeFailure", p.purchase.initializeFailure);
      Read(s, "outcome", p.purchase.outcome);
      Read(s, "outcomes", p.purchase.outcomes);
      Read(s, "failure", p.purchase.failure);
      Read(s, "unknownProducts", p.purchase.unknownProducts);
      Read(s, "unavailableProducts", p.purchase.unavailableProducts);
      Read(s, "unconfirmed", p.purchase.unconfirmed);
      ReadDelivery(s, p.purchase.delivery);
    }
    if (j.contains("ads")) {
      const json& s = j.at("ads");
      Read(s, "initialize", p.ads.initialize);
      Read(s, "adapters", p.ads.adapters);
      Read(s, "bannerLoads", p.ads.bannerLoads);
      Read(s, "interstitialLoads", p.ads.interstitialLoads);
      Read(s, "rewardedLoads", p.ads.rewardedLoads);
      Read(s, "autoClose", p.ads.autoClose);
      Read(s, "density", p.ads.density);
      ReadDelivery(s, p.ads.delivery);
    }
    if (j.contains("consent")) {
      const json& s = j.at("consent");
      Read(s, "status", p.consent.status);
      Read(s, "updateError", p.consent.updateError);
      Read(s, "formError", p.consent.formError);
      Read(s, "privacyFormError", p.consent.privacyFormError);
      Read(s, "tracking", p.consent.tracking);
      ReadDelivery(s, p.consent.delivery);
    }
    if (j.contains("capture")) {
      const json& s = j.at("capture");
      Read(s, "width", p.capture.width);
      Read(s, "height", p.capture.height);
      Read(s, "frames", p.capture.frames);
    }
    if (j.contains("analytics")) {
      const json& s = j.at("analytics");
      Read(s, "dependencyStatus", p.analytics.dependencyStatus);
      ReadDelivery(s, p.analytics.delivery);
    }
    return p;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::string Device::DefaultPath() {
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
  DeviceProfileState& s = deviceProfileState();
  s.profile = std::move(*loaded);
  s.source = path;
  return true;
}

const DeviceProfile& Device::profile() { return Edit(); }

DeviceProfile& Device::Edit() {
  DeviceProfileState& s = deviceProfileState();
  if (!s.profile) {
    s.profile = DeviceProfile{};
    const std::string path = DefaultPath();
    if (std::filesystem::exists(path)) Load(path);
  }
  return *s.profile;
}

void Device::Use(DeviceProfile profile) {
  DeviceProfileState& s = deviceProfileState();
  s.profile = std::move(profile);
  s.source.clear();
}

std::string Device::loadedFrom() {
  profile();
  return deviceProfileState().source;
}

bool Device::IsInstalled(const std::string& packageName) {
  for (const InstalledApp& app : profile().installedApps) {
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
  std::filesystem::path folder = profile().databasesDirectory;
  if (folder.empty()) folder = std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "databases";
  return (folder / dbName).string();
}

void Device::ApplyToApplication() {
  const DeviceProfile& p = profile();
  engine::Application::SetSystemLanguage(p.systemLanguage);
  engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
  if (p.platform == "Android") platform = engine::RuntimePlatform::Android;
  if (p.platform == "IPhonePlayer") platform = engine::RuntimePlatform::IPhonePlayer;
  if (p.platform == "OSXPlayer") platform = engine::RuntimePlatform::OSXPlayer;
  engine::Application::SetPlatform(platform);
}

void Device::Reset() {
  DeviceProfileState& s = deviceProfileState();
  s.profile.reset();
  s.source.clear();
}

}  // namespace device
