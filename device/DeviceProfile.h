#pragma once
// What the phone would tell the game and how each outside service answers, read from a JSON
// file (data/device/profile.json, or the file named by $HAMSTER_DEVICE_PROFILE, or a path given
// to Device::Load). Members missing from the file keep the defaults below; a file that does not
// parse, or has a member of the wrong kind, is rejected whole with a warning.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/MainThread.h"

namespace device {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct InstalledApp {
  std::string packageName;
  std::string applicationName;
};

// The maker's Android plug-in.
struct PluginProfile {
  bool installed = true;
  std::string referrerMode = "answer";                                     // "answer", "none" (never answers), "throw"
  std::string referrer = "utm_source=google-play&utm_medium=organic,0,0";  // the answer text
  std::string urlSchemeResult = "-1";                                      // what the link opener answers
  std::string adLoad = "success";  // the ad classes' load: "success", "failure", "none"
  std::string adShow = "success";  // "success", "failure", "none"
};

struct PurchaseProfile {
  std::string initialize = "ok";  // "ok", "fail", "never"
  std::string initializeFailure = "PurchasingUnavailable";
  // What a purchase does: "success", "emptyReceipt", "fail", "pending" (held until the test
  // completes it), "never"; per product id, else `outcome`.
  std::string outcome = "success";
  std::map<std::string, std::string> outcomes;
  std::string failure = "UserCancelled";
  std::vector<std::string> unknownProducts;      // configured but unknown to the store
  std::vector<std::string> unavailableProducts;  // known but not available to purchase
  std::vector<std::string> unconfirmed;          // bought earlier, redelivered at initialisation
  Delivery delivery = Delivery::MainThread;
};

struct AdsProfile {
  std::string initialize = "ready";  // "ready", "notReady", "never" (no callback at all)
  std::vector<std::string> adapters{"GADMobileAds"};
  bool bannerLoads = true;
  bool interstitialLoads = true;
  bool rewardedLoads = true;
  bool autoClose = true;   // a shown full-screen ad opens, pays and closes by itself
  float density = 2.625f;  // device pixels per density-independent pixel
  Delivery delivery = Delivery::MainThread;
};

struct ConsentProfile {
  std::string status = "notRequired";  // after an update: "notRequired", "required", "obtained"
  std::string updateError;             // non-empty: updating the information fails with it
  std::string formError;
  std::string privacyFormError;
  std::string tracking = "allowed";  // tracking-consent gate: "allowed", "denied", "throw"
  Delivery delivery = Delivery::MainThread;
};

struct AnalyticsProfile {
  std::string dependencyStatus = "Available";
  Delivery delivery = Delivery::Worker;
};

// The screen capture: a picture of this size written so many frames after the request (a negative
// count: never written).
struct CaptureProfile {
  int width = 540;
  int height = 960;
  int frames = 2;
};

struct DeviceProfile {
  std::string platform = "Android";
  std::string deviceId = "QM-DESKTOP-0001";
  std::string macAddress;
  std::string deviceUniqueIdentifier = "5f0c2a9e7b1d4c3e8a6f9d2b1c0e7a44";
  std::string model = "Quillmarsh Desktop";
  std::string operatingSystem = "Android OS 14 / API-34";
  std::string packageName = "com.quillmarsh.tuftmoor";
  std::string productName = "Tuftmoor";
  std::string countryCode = "JP";
  std::string simCountryCode = "JP";
  int apiLevel = 34;
  int versionCode = 304;
  std::string versionName = "3.0.4";
  std::string systemLanguage = "Japanese";
  std::string databasesDirectory;  // empty: "databases" beside the app data folder
  int safeAreaWidth = 0;           // pixels of the screen's safe area across; 0: the whole width
  std::vector<InstalledApp> installedApps;
  Reachability network = Reachability::ViaLocalAreaNetwork;
  PluginProfile plugin;
  PurchaseProfile purchase;
  AdsProfile ads;
  ConsentProfile consent;
  AnalyticsProfile analytics;
  CaptureProfile capture;

  // Null with `error` set when the text is not a valid profile.
  static std::optional<DeviceProfile> FromJson(const std::string& text, std::string& error);
};

// The profile in force. Read on first use from $HAMSTER_DEVICE_PROFILE or the shipped file;
// the world's reset forgets it so every test starts from the shipped one.
class Device {
 public:
  static const DeviceProfile& profile();
  static DeviceProfile& Edit();  // tests change answers in place
  static void Use(DeviceProfile profile);
  // False (with a warning, keeping the profile in force) when the file is missing or invalid.
  static bool Load(const std::string& path);
  static std::string DefaultPath();
  static std::string loadedFrom();  // the file the profile came from; empty for built-in defaults

  static Reachability internetReachability() { return profile().network; }
  static bool IsInstalled(const std::string& packageName);
  static bool IsInstalledByName(const std::string& applicationName);
  static int safeAreaWidth() { return profile().safeAreaWidth; }
  static std::string DatabasePath(const std::string& dbName);
  // Puts the system language and platform into the engine's application facts.
  static void ApplyToApplication();
  static void Reset();
};

}  // namespace device
