#pragma once
// One ad slot of the older ad layer: a scene component standing for one placement shown as one ad
// type. To load, the slot asks the ad manager to judge its placement and makes the ad object of
// the network drawn; it shows the ad once loaded, closes it, and turns the plug-in's reports
// (routed back by the manager through the object's id) into results for whoever armed it. Its
// own steps (enable, disable, tap, the back key for a dialog) are all that start it; the scenes
// set it up.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "services/ads/old/AdAndroidJavaObject.h"
#include "services/ads/old/AdControllerTypes.h"
#include "services/ads/old/AdNetworks.h"
#include "services/ads/old/AdSetting.h"
#include "services/ads/old/AdTable.h"
#include "toolkit/android/AndroidButton.h"

namespace Quill::Android::Ad {

class AdController : public Quill::Android::AndroidButton {
 public:
  using AdType = adtypes::AdType;
  using Icon = adtypes::Icon;
  using Banner = adtypes::Banner;
  using Rectangle = adtypes::Rectangle;
  using Interstitial = adtypes::Interstitial;
  using Dialog = adtypes::Dialog;
  using Company = adtypes::Company;
  using Square = adtypes::Square;
  using AdAndroidJavaObject = Ad::AdAndroidJavaObject;
  using AlertDialog = AdAndroidJavaObject::AlertDialog;
  using Result = std::function<void(bool)>;

  using Mediation = adobjects::Mediation;
  using AdMob = adobjects::AdMob;
  using Nend = adobjects::Nend;
  using Aster = adobjects::Aster;
  using GameFeat = adobjects::GameFeat;
  using DirectTap = adobjects::DirectTap;
  using Quillmarsh = adobjects::Quillmarsh;
  using AppliPromotion = adobjects::AppliPromotion;
  using InMobi = adobjects::InMobi;
  using iMobile = adobjects::iMobile;
  using Zucks = adobjects::Zucks;
  using AdGeneration = adobjects::AdGeneration;

  // Reference sizes; nothing reads them.
  struct Scale {
    static constexpr engine::Vector3 Icon{80, 80, 1};
    static constexpr engine::Vector3 Banner{450, 80, 1};
    static constexpr engine::Vector3 Rectangle{300, 250, 1};
  };

  // An instant network completes its show and close inside its own load; a slot that loads again
  // after each close stops after this many of those in a row.
  static constexpr int MaxInstantShowsInARow = 3;

  Quill::AdSetting adSetting = Quill::AdSetting::None;
  AdType adType = AdType::Interstitial;
  int32_t adCompany = -1;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Camera> camera;
  bool enableFlag = true;   // load or show when enabled
  bool disableFlag = true;  // close when disabled
  bool tapFlag = true;      // play when tapped
  bool loadProgress = true;
  float loadLimit = 0.5f;
  float loadTimeOut = 5;
  bool showProgress = true;
  float showLimit = 0.5f;
  float showTimeOut = 5;
  bool load = false;
  bool show = false;
  bool showLaterLoad = false;
  bool applicationQuit = false;
  bool openUrl = false;
  std::shared_ptr<AlertDialog> alertDialogJapanese;
  std::shared_ptr<AlertDialog> alertDialogEnglish;
  std::shared_ptr<AdAndroidJavaObject> adAndroidJavaObject;
  std::function<void()> lateAction;
  Result finally;
  engine::DateTime showTimeLimit;  // the earliest date until a show sets it
  Result JudgeEvent, LoadEvent, ShowEvent, CloseEvent;
  bool IsLoaded = false;

  // The ad object's id; empty without one.
  std::string Id() const { return adAndroidJavaObject ? adAndroidJavaObject->Id : std::string(); }
  // The row the manager's lookup gives for the placement; none without a table or row.
  std::optional<Quill::AdTable::Status> Status() const;
  Company SelectedCompany() const {
    return adAndroidJavaObject ? adAndroidJavaObject->SelectedCompany() : Company::None;
  }
  // The dialog of this device's language.
  std::shared_ptr<AlertDialog>& DeviceDialog();

  // The slot's own steps: the key action, the end of every frame, enabling, disabling and the tap.
  void Execute() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnClick();

  virtual void Play();
  virtual void Play(Result finally);
  virtual void Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult);
  virtual void Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult, Result closeResult);
  virtual void Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult, Result closeResult,
                    Result finally);

  virtual void Load();
  void Load(Result result);
  void Load(Result result, bool progress, float timeOut);
  void Load(Result result, bool progress, float timeOut, std::shared_ptr<AlertDialog> alertDialog);

  void Show();
  void Show(Result result);
  void Show(std::shared_ptr<AlertDialog> alertDialog);
  void Show(Result result, bool progress, float limit, float timeOut);
  void Show(Result result, bool progress, float limit, float timeOut, std::shared_ptr<AlertDialog> alertDialog);

  void Close();
  void Close(Result result);

  virtual void Positive(const std::string& value);
  virtual void Neutral(const std::string& value);

  // The plug-in's reports, routed here by the manager.
  void OnLoadStart();
  void OnLoadSuccess();
  void OnLoadFailure();
  void OnShowStart();
  void OnShowSuccess();
  void OnShowFailure();
  void OnCloseStart();
  void OnCloseSuccess();
  void OnCloseFailure();
  void OnClickAd();
  void OnLeaveApplication();
  void OnReturnFromAd();
  void OnCloseFinally();
  void LastShowEvent(bool result);

  // The ad objects' failure callback: the armed caller's finally, once.
  void Finally(bool result);

  // The screen rectangle of `target` through `camera`; all zero without either.
  Square ScreenSquare() const;

  // A second registry nothing adds to; both find nothing.
  static std::vector<engine::Ref<AdController>> AdControllerList;
  static void CloseAd(Quill::AdSetting adSetting);
  static void RemoveAd(Quill::AdSetting adSetting);

  const engine::MessageTable& Messages() const override;

 private:
  void OnJudge(int32_t network, const std::optional<Quill::AdTable::Status>& row);
  std::shared_ptr<AdAndroidJavaObject> MakeObject(int32_t network) const;
  void SendLoad();
  void InstantLoaded();
  void DropObject(bool close);
  void ShowEventOnce(bool result);
  void ReloadAfterClose();
  void Trace(const char* step) const;

  int instantShowsInARow_ = 0;
  bool instantWarned_ = false;
};

}  // namespace Quill::Android::Ad
