/*
 * Turns the load, show and close requests of an ad slot into calls by name on one Java object,
 * which is made at the first call and kept for later ones. The senders pack their arguments by
 * position, with the manager's name and this object's Id first in a load. Call catches the
 * exceptions of both making and calling the object, so a failure reaches the owner as a log line
 * and Finally(false).
 */
#include "services/ads/old/AdAndroidJavaObject.h"

#include "engine/GameObject.h"
#include "engine/text/Guid.h"
#include "services/ads/old/AdManager.h"
#include "toolkit/Debug.h"

namespace Quill::Android::Ad {

namespace {

// A null object gives an empty name, so a load without a manager or a dialog button without a
// receiver still sends its full argument list.
std::string NameOf(const engine::GameObject* object) { return object != nullptr ? object->name() : std::string(); }

std::string Joined(const std::vector<std::optional<std::string>>& extra) {
  return AdAndroidJavaObject::JoinExtra(extra);
}

}  // namespace

// Each object draws a new Guid, so an ad that replaces another in the same slot has a different
// Id.
AdAndroidJavaObject::AdAndroidJavaObject(AdType adType, FinallyAction finally)
    : Finally(std::move(finally)), adType(adType), Id(engine::text::Guid::NewGuid().ToString()) {}

// The names come from virtual getters, so this must not run in the base constructor, where a
// subclass's overrides are not yet in force.
std::string AdAndroidJavaObject::JavaClassName() const {
  switch (adType) {
    case AdType::Icon: return Package + Icon();
    case AdType::Banner: return Package + Banner();
    case AdType::Rectangle: return Package + Rectangle();
    case AdType::Interstitial: return Package + Interstitial();
    case AdType::Dialog: return Package + Dialog();
  }
  return Package;
}

// An empty text is not a missing value: a, "", b gives "a__b", while missing, missing, x gives
// "__x".
std::string AdAndroidJavaObject::JoinExtra(const std::vector<std::optional<std::string>>& values) {
  std::string joined;
  bool afterMissing = false;
  for (const std::optional<std::string>& value : values) {
    if (!value) {
      joined += "_";
      afterMissing = true;
      continue;
    }
    if (!joined.empty() && !afterMissing) joined += "_";
    joined += *value;
    afterMissing = false;
  }
  return joined;
}

const AdInfomation* AdAndroidJavaObject::Settings() { return AdManager::AdInfomationData(); }

bool AdAndroidJavaObject::Call(const std::string& method, const device::JavaArgs& args) {
  // Made on first use, when the subclass is complete and can name its class. If making it fails
  // the pointer stays empty and the next call tries again.
  if (!javaObject_) {
    const std::string className = JavaClassName();
    try {
      javaObject_ = std::make_shared<device::JavaObject>(className);
    } catch (const std::exception&) {
      Debug::LogWarning("Quill.Android.Ad.AdController.AdAndroidJavaObject.AJO : \"" + className + "\" not exist.");
      if (Finally) Finally(false);
      return false;
    }
  }
  try {
    javaObject_->Call(method, args);
    return true;
  } catch (const std::exception&) {
    Debug::LogWarning(std::string("Quill.Android.Ad.AdController.AdAndroidJavaObject.Call : \"") + Package + method +
                      "\" not exist.");
    // Finally runs before Call returns, so the owner hears of the failure inside its own load,
    // show or close. The Java object is kept for further calls.
    if (Finally) Finally(false);
    return false;
  }
}

void AdAndroidJavaObject::SendLoad(engine::GameObject* manager, const Square& square,
                                   const std::vector<std::optional<std::string>>& extra) {
  Call("load", {NameOf(manager), Id, square.left, square.top, square.right, square.bottom, Joined(extra)});
}

void AdAndroidJavaObject::SendLoad(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut,
                                   const std::vector<std::optional<std::string>>& extra) {
  Call("load", {NameOf(manager), Id, show, progress, limit, timeOut, Joined(extra)});
}

void AdAndroidJavaObject::SendLoad(engine::GameObject* manager, const std::vector<std::optional<std::string>>& extra) {
  Call("load", {NameOf(manager), Id, Joined(extra)});
}

void AdAndroidJavaObject::LoadInterstitial(engine::GameObject*, bool, bool, float, float) {}
void AdAndroidJavaObject::LoadBanner(engine::GameObject*, const Square&) {}
void AdAndroidJavaObject::LoadIcon(engine::GameObject*, const Square&) {}
void AdAndroidJavaObject::LoadRectangle(engine::GameObject*, const Square&) {}
void AdAndroidJavaObject::LoadDialog(engine::GameObject*) {}

void AdAndroidJavaObject::ShowInterstitial() { Call("show"); }
void AdAndroidJavaObject::ShowInterstitial(bool progress, float limit, float timeOut) {
  Call("show", {progress, limit, timeOut});
}
void AdAndroidJavaObject::ShowBanner() { Call("show"); }
void AdAndroidJavaObject::ShowIcon() { Call("show"); }
void AdAndroidJavaObject::ShowRectangle() { Call("show"); }

void AdAndroidJavaObject::ShowDialog(const AlertDialog* alertDialog) {
  if (alertDialog == nullptr) return;
  // The list has 15 values whatever buttons exist: icon, title and message, then four for each of
  // the positive, neutral and negative buttons. An absent button sends four empty texts, which
  // keeps the later ones in position.
  device::JavaArgs args{static_cast<int32_t>(alertDialog->icon), alertDialog->title, alertDialog->message};
  for (const std::optional<AlertDialog::Button>* button :
       {&alertDialog->positiveButton, &alertDialog->neutralButton, &alertDialog->negativeButton}) {
    if (!*button) {
      args.insert(args.end(), {"", "", "", ""});
      continue;
    }
    const AlertDialog::Button& b = **button;
    args.insert(args.end(), {b.text, NameOf(b.gameObject.get()), b.method, b.value});
  }
  Call("show", args);
}

void AdAndroidJavaObject::Close() { Call("close"); }

}  // namespace Quill::Android::Ad
