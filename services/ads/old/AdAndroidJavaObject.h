#pragma once
// Base of the older ad slots' ad objects: one ad of one network, driving the network's Java class
// of the maker's plug-in ("com.quillmarsh.ad." + the class named for the slot's ad type) through
// the Java bridge with "load", "show" and "close". The plug-in reports back by message to the ad
// manager's object with the object's Id. A call that cannot be made goes to Finally with false.
// The five loads do nothing here; each network overrides those of its types and adds its extra
// values (its ids from the manager's network settings).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/JavaBridge.h"
#include "services/ads/old/AdControllerTypes.h"
#include "toolkit/android/AlertDialog.h"

namespace engine {
class GameObject;
}

namespace Quill::Android::Ad {

struct AdInfomation;

class AdAndroidJavaObject {
 public:
  using AdType = adtypes::AdType;
  using Company = adtypes::Company;
  using Square = adtypes::Square;
  using AlertDialog = Quill::Android::AlertDialog::Paramater;
  using FinallyAction = std::function<void(bool)>;

  static constexpr const char* Package = "com.quillmarsh.ad.";

  AdAndroidJavaObject(AdType adType, FinallyAction finally);
  virtual ~AdAndroidJavaObject() = default;
  AdAndroidJavaObject(const AdAndroidJavaObject&) = delete;
  AdAndroidJavaObject& operator=(const AdAndroidJavaObject&) = delete;

  // The Java class names per ad type; empty in the base.
  virtual std::string Icon() const { return names_[0]; }
  virtual void Icon(std::string name) { names_[0] = std::move(name); }
  virtual std::string Banner() const { return names_[1]; }
  virtual void Banner(std::string name) { names_[1] = std::move(name); }
  virtual std::string Rectangle() const { return names_[2]; }
  virtual void Rectangle(std::string name) { names_[2] = std::move(name); }
  virtual std::string Interstitial() const { return names_[3]; }
  virtual void Interstitial(std::string name) { names_[3] = std::move(name); }
  virtual std::string Dialog() const { return names_[4]; }
  virtual void Dialog(std::string name) { names_[4] = std::move(name); }

  virtual void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut);
  virtual void LoadBanner(engine::GameObject* manager, const Square& square);
  virtual void LoadIcon(engine::GameObject* manager, const Square& square);
  virtual void LoadRectangle(engine::GameObject* manager, const Square& square);
  virtual void LoadDialog(engine::GameObject* manager);
  virtual void ShowInterstitial();
  virtual void ShowInterstitial(bool progress, float limit, float timeOut);
  virtual void ShowBanner();
  virtual void ShowIcon();
  virtual void ShowRectangle();
  // Nothing without a dialog.
  virtual void ShowDialog(const AlertDialog* alertDialog);
  virtual void Close();

  // The class over all ad types.
  virtual Company SelectedCompany() const = 0;

  // The full Java class name for the slot's ad type.
  std::string JavaClassName() const;
  // The extra values as one text: a missing value gives "_"; a value gives its text, after "_"
  // unless the text so far is empty or the value before was missing (whose "_" already stands
  // between them). 123, key → "123_key"; "", m, s → "m_s"; missing, x → "_x".
  static std::string JoinExtra(const std::vector<std::optional<std::string>>& values);

  FinallyAction Finally;
  const AdType adType;
  const std::string Id;

 protected:
  // The scene's network settings; none without a manager.
  static const AdInfomation* Settings();
  // "load" for Icon, Banner and Rectangle objects.
  void SendLoad(engine::GameObject* manager, const Square& square,
                const std::vector<std::optional<std::string>>& extra);
  // "load" for interstitials.
  void SendLoad(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut,
                const std::vector<std::optional<std::string>>& extra);
  // "load" for dialogs.
  void SendLoad(engine::GameObject* manager, const std::vector<std::optional<std::string>>& extra);
  // False when the Java object cannot be made or the call fails (both logged, Finally told).
  bool Call(const std::string& method, const device::JavaArgs& args = {});

 private:
  std::array<std::string, 5> names_;
  std::shared_ptr<device::JavaObject> javaObject_;
};

}  // namespace Quill::Android::Ad
