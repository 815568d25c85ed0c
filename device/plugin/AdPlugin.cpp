// com.quillmarsh.ad.*: the maker's ad classes. Each object stands for one ad; it reports to the
// manager object named at "load", with the ad's id, one report per frame.

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/plugin/PluginState.h"

namespace device::plugin {

std::vector<std::string> MakerPlugin::AdClassNames() {
  return {"MediationBunnerManager",
          "MediationInterstitialManager",
          "AdMobInterstitial",
          "AdMobDialog",
          "NendBanner",
          "NendInterstitial",
          "NendIcon",
          "NendDialog",
          "AsterIcon",
          "GameFeatInterstitial",
          "GameFeatIcon",
          "DirectTapIcon",
          "QuillmarshInterstitial",
          "AdDialogNormal",
          "InMobiBanner",
          "iMobileInterstitial",
          "ZucksInterstitial"};
}

namespace detail {
namespace {

void Report(const std::string& manager, const std::string& id, std::initializer_list<const char*> steps) {
  if (manager.empty()) return;  // nobody to tell
  int frame = 1;
  for (const char* step : steps) MainThread::SendMessage(manager, step, id, frame++);
}

// The reports of a show, as the profile says.
void ReportShow(const std::string& manager, const std::string& id) {
  const std::string& outcome = Device::profile().plugin.adShow;
  if (outcome == "success") Report(manager, id, {"OnShowStart", "OnShowSuccess"});
  if (outcome == "failure") Report(manager, id, {"OnShowStart", "OnShowFailure"});
}

bool IsDialog(const std::string& shortName) { return shortName.find("Dialog") != std::string::npos; }
bool IsInterstitial(const std::string& shortName) { return shortName.find("Interstitial") != std::string::npos; }

std::map<std::string, JavaMethod> AdMethods(const std::string& shortName) {
  // Each object gets its own slot in the shown-ads list, found again by its index.
  const size_t index = state().ads.size();
  state().ads.push_back({shortName});
  auto ad = [index]() -> PluginAd& {
    if (index >= state().ads.size()) throw JavaException("java.lang.IllegalStateException: the ad object was released");
    return state().ads[index];
  };
  std::map<std::string, JavaMethod> m;
  m["load"] = [shortName, ad](const JavaArgs& a) {
    Note(shortName, "load", a);
    PluginAd& self = ad();
    self.managerName = Text(a, 0);
    self.id = Text(a, 1);
    self.loadArgs = a;
    ++self.loads;
    const std::string& outcome = Device::profile().plugin.adLoad;
    if (outcome == "success") {
      Report(self.managerName, self.id, {"OnLoadStart", "OnLoadSuccess"});
      // An interstitial asked to show once loaded (its third argument) goes on to show.
      const bool showWhenLoaded = IsInterstitial(shortName) && a.size() > 2 && a[2] == JavaValue(true);
      if (showWhenLoaded && Device::profile().plugin.adShow != "none" && !self.managerName.empty()) {
        const bool ok = Device::profile().plugin.adShow == "success";
        MainThread::SendMessage(self.managerName, "OnShowStart", self.id, 3);
        MainThread::SendMessage(self.managerName, ok ? "OnShowSuccess" : "OnShowFailure", self.id, 4);
      }
    } else if (outcome == "failure") {
      Report(self.managerName, self.id, {"OnLoadStart", "OnLoadFailure"});
    }
    return JavaValue();
  };
  m["show"] = [shortName, ad](const JavaArgs& a) {
    Note(shortName, "show", a);
    PluginAd& self = ad();
    ++self.shows;
    if (IsDialog(shortName) && a.size() >= 15) {
      // icon, title, message, then (text, object, method, value) for three buttons
      ShownDialog d{shortName, Int(a, 0), Text(a, 1), Text(a, 2)};
      for (int b = 0; b < 3; ++b) {
        const size_t at = 3 + static_cast<size_t>(b) * 4;
        d.buttons[b] = {Text(a, at), Text(a, at + 1), Text(a, at + 2), Text(a, at + 3)};
      }
      state().dialogs.push_back(d);
    }
    ReportShow(self.managerName, self.id);
    return JavaValue();
  };
  m["close"] = [shortName, ad](const JavaArgs& a) {
    Note(shortName, "close", a);
    PluginAd& self = ad();
    ++self.closes;
    Report(self.managerName, self.id, {"OnCloseStart", "OnCloseSuccess"});
    return JavaValue();
  };
  return m;
}

}  // namespace

void RegisterAds() {
  for (const std::string& shortName : MakerPlugin::AdClassNames()) {
    RegisterInstanceClass("com.quillmarsh.ad." + shortName, [shortName] { return AdMethods(shortName); });
  }
}

}  // namespace detail
}  // namespace device::plugin
