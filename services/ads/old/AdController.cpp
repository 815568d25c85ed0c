/*
 * Runs one ad slot through judging, loading, showing and closing. Play stores the callbacks and
 * starts a load; AdManager's judge picks a network number, for which OnJudge makes the ad object
 * that Show and Close then drive. Reports come back through the On methods, which tell the
 * callbacks and can start the next step, such as showing a loaded ad or loading again after a
 * close. Networks treated as instant pass through these steps inside one call, so callbacks can
 * run before the starting method returns. The ad object is held through a local pointer while it
 * is called, because a callback may drop the slot's own.
 */
#include "services/ads/old/AdController.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "services/OutsideLink.h"
#include "services/ads/old/AdManager.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Utility.h"

namespace Quill::Android::Ad {

// Entries can become null when their slot is destroyed, so CloseAd and RemoveAd test each one
// before use.
std::vector<engine::Ref<AdController>> AdController::AdControllerList;

namespace {

ENGINE_STATIC_RESET([] { AdController::AdControllerList.clear(); });

// Calls a result callback through a copy, so a callback that re-arms the slot cannot destroy
// itself while it runs.
void Tell(const AdController::Result& callback, bool value) {
  if (AdController::Result copy = callback) copy(value);
}

// For these two networks Show itself reports the show and the close, in the same call.
bool IsInstant(const AdAndroidJavaObject& object) {
  const auto company = object.SelectedCompany();
  return company == adtypes::Company::AppliPromotion || company == adtypes::Company::AdGeneration;
}

}  // namespace

std::optional<Quill::AdTable::Status> AdController::Status() const {
  return AdManager::Status(static_cast<int32_t>(adSetting));
}

// Returns a reference, so an assignment through it replaces the stored dialog of the current
// language and leaves the other language's alone.
std::shared_ptr<AdController::AlertDialog>& AdController::DeviceDialog() {
  return Utility::Japanese() ? alertDialogJapanese : alertDialogEnglish;
}

// ---- arming -------------------------------------------------------------------------------

void AdController::Play() { Play(load, show, nullptr, nullptr, nullptr, nullptr, nullptr); }

void AdController::Play(Result finally) { Play(load, show, nullptr, nullptr, nullptr, nullptr, std::move(finally)); }

void AdController::Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult) {
  Play(load, show, std::move(judgeResult), std::move(loadResult), std::move(showResult), std::move(closeResult),
       nullptr);
}

void AdController::Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult,
                        Result closeResult) {
  Play(load, show, std::move(judgeResult), std::move(loadResult), std::move(showResult), std::move(closeResult),
       nullptr);
}

void AdController::Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult,
                        Result closeResult, Result finally) {
  AdManager::RegisterAdController(this);
  this->load = load;
  this->show = show;
  this->finally = std::move(finally);
  IsLoaded = false;
  // A new Play lifts the stop that ReloadAfterClose puts on a slot after too many instant shows,
  // and allows its warning to be logged again.
  instantShowsInARow_ = 0;
  instantWarned_ = false;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

  // The armed caller hears finally exactly once: false as soon as the judge or the load fails,
  // otherwise the first show or close result.
  auto done = std::make_shared<bool>(false);
  // The callbacks may be copied and run later, so they hold a Ref they can test instead of a bare
  // pointer to the slot.
  engine::Ref<AdController> self(this);
  auto answer = [self, done](bool value) {
    // done is shared by the four callbacks of this Play: after a failed load has answered false, a
    // later close result is dropped. finally can also be empty already, because Finally() took it
    // when a Java call failed.
    if (!self || *done || !self->finally) return;
    *done = true;
    // Taken out of the slot before the call, so that a caller who plays the slot again from inside
    // finally does not have the new callback wiped.
    Result f = std::move(self->finally);
    self->finally = nullptr;
    f(value);
  };
  // A successful judge or load settles nothing yet, so true is passed over here and just false
  // goes on to the caller.
  Result onFailure = [answer](bool value) {
    if (!value) answer(false);
  };
  Result onResult = answer;
  // The step's own callback runs first, so the caller hears the load or show result before
  // finally.
  auto chain = [](Result first, Result guard) -> Result {
    return [first = std::move(first), guard = std::move(guard)](bool value) {
      if (first) first(value);
      guard(value);
    };
  };
  JudgeEvent = chain(std::move(judgeResult), onFailure);
  LoadEvent = chain(std::move(loadResult), onFailure);
  ShowEvent = chain(std::move(showResult), onResult);
  CloseEvent = chain(std::move(closeResult), onResult);
  if (load) Load();
}

// ---- loading ------------------------------------------------------------------------------

void AdController::Load() {
  // The old ad is closed before the wait for the manager's table, so it does not stay up while the
  // slot has nothing new to load.
  DropObject(true);
  if (AdManager::IsLoaded()) {
    Load(LoadEvent);
    return;
  }
  engine::Ref<AdController> self(this);
  // LoadEvent is read when the table arrives, not captured now, so callbacks set by a Play during
  // the wait are the ones used.
  AdManager::StartExecute.Add(this, [self](const Quill::AdTable*) {
    if (self) self->Load(self->LoadEvent);
  });
}

void AdController::Load(Result result) { Load(std::move(result), loadProgress, loadTimeOut, DeviceDialog()); }

void AdController::Load(Result result, bool progress, float timeOut) {
  Load(std::move(result), progress, timeOut, DeviceDialog());
}

void AdController::Load(Result result, bool progress, float timeOut, std::shared_ptr<AlertDialog> alertDialog) {
  LoadEvent = std::move(result);
  loadProgress = progress;
  loadTimeOut = timeOut;
  // Kept as the current language's dialog, which later Show calls without a dialog of their own
  // fall back on.
  DeviceDialog() = std::move(alertDialog);
  AdManager::RegisterAdController(this);
  IsLoaded = false;
  AdManager::Judge(
      adSetting, [this](int32_t network, const std::optional<Quill::AdTable::Status>& row) { OnJudge(network, row); });
}

void AdController::OnJudge(int32_t network, const std::optional<Quill::AdTable::Status>& row) {
  // Network numbers start at 1 and adCompany at 0: network 3 is stored as 2, and network 0,
  // meaning none, as -1.
  adCompany = network - 1;
  Tell(JudgeEvent, network >= 1);
  if (network == 0) Tell(LoadEvent, false);
  if (adType == AdType::Rectangle) {
    // No class serves rectangles: only an object the slot still holds is asked.
    if (adAndroidJavaObject) adAndroidJavaObject->LoadRectangle(AdManager::GameObjectOfManager(), ScreenSquare());
    return;
  }
  // With network 0 a Dialog slot still gets the house dialog, while Icon, Banner and Interstitial
  // slots get null and end as a load failure.
  std::shared_ptr<AdAndroidJavaObject> object = MakeObject(network);
  if (!object) {
    OnLoadFailure();
    return;
  }
  // Must be stored before the steps below, since SendLoad and Show both work on the slot's member.
  adAndroidJavaObject = object;
  if (adType == AdType::Interstitial) {
    if (auto* house = dynamic_cast<Quillmarsh*>(object.get())) house->Url = row ? row->string01 : std::string();
    // AppliPromotion counts as loaded without any load call. AdGeneration, further down, is sent
    // its load first and then counts as loaded without waiting for a report.
    if (object->SelectedCompany() == Company::AppliPromotion) {
      InstantLoaded();
      return;
    }
  }
  SendLoad();
  if (adType == AdType::Interstitial && object->SelectedCompany() == Company::AdGeneration) InstantLoaded();
}

// The same number means a different network for each ad type: 2 is Aster for an icon, Nend for a
// banner and GameFeat for an interstitial. A new case therefore belongs in the switch of its own
// type.
std::shared_ptr<AdAndroidJavaObject> AdController::MakeObject(int32_t network) const {
  engine::Ref<AdController> self(const_cast<AdController*>(this));
  AdAndroidJavaObject::FinallyAction onFailure = [self](bool result) {
    if (self) self->Finally(result);
  };
  // The type cannot be deduced from arguments, so the lambda is called as make.operator()<T>(). T
  // needs a constructor taking the ad type and the failure callback.
  auto make = [&]<class T>() -> std::shared_ptr<AdAndroidJavaObject> { return std::make_shared<T>(adType, onFailure); };
  switch (adType) {
    case AdType::Icon:
      switch (network) {
        case 1: return make.operator()<Nend>();
        case 2: return make.operator()<Aster>();
        case 3: return make.operator()<GameFeat>();
        case 4: return make.operator()<DirectTap>();
        default: return nullptr;
      }
    case AdType::Banner:
      switch (network) {
        case 1: return make.operator()<Mediation>();
        case 2: return make.operator()<Nend>();
        case 3: return make.operator()<InMobi>();
        default: return nullptr;
      }
    case AdType::Interstitial:
      switch (network) {
        case 1: return make.operator()<AdMob>();
        case 2: return make.operator()<GameFeat>();
        case 3: return make.operator()<Nend>();
        case 4: return make.operator()<Quillmarsh>();
        case 5: return make.operator()<AppliPromotion>();
        case 6: return make.operator()<Mediation>();
        case 7: return make.operator()<iMobile>();
        case 8: return make.operator()<Zucks>();
        case 9: return make.operator()<AdGeneration>();
        default: return nullptr;
      }
    case AdType::Dialog:
      // Before the server's table has answered, only the house dialog is trusted.
      if (!AdManager::IsConnect) return make.operator()<Quillmarsh>();
      if (network == 1) return make.operator()<AdMob>();
      if (network == 2) return make.operator()<Nend>();
      // Any other number, 0 included, ends at the house dialog, so a Dialog slot is never left
      // without an object.
      return make.operator()<Quillmarsh>();
    case AdType::Rectangle: break;
  }
  return nullptr;
}

void AdController::SendLoad() {
  // Keeps the ad object alive through the call: a Java failure runs Finally at once, and a
  // caller's callback may close the slot from there.
  const std::shared_ptr<AdAndroidJavaObject> object = adAndroidJavaObject;
  if (!object) return;
  engine::GameObject* manager = AdManager::GameObjectOfManager();
  switch (adType) {
    case AdType::Icon: object->LoadIcon(manager, ScreenSquare()); break;
    case AdType::Banner: object->LoadBanner(manager, ScreenSquare()); break;
    case AdType::Rectangle: object->LoadRectangle(manager, ScreenSquare()); break;
    case AdType::Interstitial:
      object->LoadInterstitial(manager, show && showProgress, loadProgress, loadLimit, loadTimeOut);
      break;
    case AdType::Dialog: object->LoadDialog(manager); break;
  }
}

// The networks that never reach the plug-in count as loaded at once.
void AdController::InstantLoaded() {
  OnLoadStart();
  OnLoadSuccess();
  // Show has to be called here because OnLoadSuccess leaves interstitials out.
  if (show) Show();
}

// ---- showing and closing ------------------------------------------------------------------

void AdController::Show() { Show(nullptr, showProgress, showLimit, showTimeOut, DeviceDialog()); }

void AdController::Show(Result result) {
  Show(std::move(result), showProgress, showLimit, showTimeOut, DeviceDialog());
}

void AdController::Show(std::shared_ptr<AlertDialog> alertDialog) {
  Show(nullptr, showProgress, showLimit, showTimeOut, std::move(alertDialog));
}

void AdController::Show(Result result, bool progress, float limit, float timeOut) {
  Show(std::move(result), progress, limit, timeOut, DeviceDialog());
}

void AdController::Show(Result result, bool progress, float limit, float timeOut,
                        std::shared_ptr<AlertDialog> alertDialog) {
  ShowEvent = std::move(result);
  // LateUpdate compares the clock with this moment and reports false if the show is still
  // unanswered; with a timeOut of 10 that is ten seconds from now.
  showTimeLimit = engine::Clocks::UtcNow().AddSeconds(timeOut);
  const std::shared_ptr<AdAndroidJavaObject> object = adAndroidJavaObject;
  if (!object) {
    // With no ad object the answer is false at once, and the progress and time settings of earlier
    // shows stay as they were.
    ShowEventOnce(false);
    return;
  }
  showProgress = progress;
  showLimit = limit;
  showTimeOut = timeOut;
  AdManager::RegisterAdController(this);
  switch (adType) {
    case AdType::Icon: object->ShowIcon(); break;
    case AdType::Banner: object->ShowBanner(); break;
    case AdType::Rectangle: object->ShowRectangle(); break;
    case AdType::Interstitial:
      if (IsInstant(*object)) {
        object->ShowInterstitial();
        // Must be counted before OnCloseSuccess, which can load and show the next ad within this
        // same call. ReloadAfterClose reads the count to end that chain.
        ++instantShowsInARow_;
        OnShowSuccess();
        OnCloseStart();
        OnCloseSuccess();
      } else {
        // A network that sends its own reports breaks the row, so the limit applies to unbroken
        // runs of instant shows.
        instantShowsInARow_ = 0;
        object->ShowInterstitial(progress, limit, timeOut);
      }
      break;
    case AdType::Dialog:
      // The slot's table row can rename the buttons. The neutral button takes string02 even when
      // it is empty, while the other two keep their text unless their string is filled. The texts
      // are written into the shared dialog and so remain for later shows.
      if (alertDialog && alertDialog->neutralButton) {
        if (const std::optional<Quill::AdTable::Status> row = Status()) {
          alertDialog->neutralButton->text = row->string02;
          if (!row->string03.empty() && alertDialog->positiveButton) alertDialog->positiveButton->text = row->string03;
          if (!row->string04.empty() && alertDialog->negativeButton) alertDialog->negativeButton->text = row->string04;
        }
      }
      // A null dialog may be passed: the base ShowDialog returns without a call.
      object->ShowDialog(alertDialog.get());
      break;
  }
}

void AdController::Close() { DropObject(true); }

void AdController::Close(Result result) {
  // Set before closing, so a report that arrives during the close already meets the new callback.
  CloseEvent = std::move(result);
  Close();
}

void AdController::DropObject(bool close) {
  // The member is emptied before Close is called, so code that runs during the close finds no ad
  // object and cannot close it a second time.
  const std::shared_ptr<AdAndroidJavaObject> object = std::move(adAndroidJavaObject);
  adAndroidJavaObject = nullptr;
  if (!object) return;
  if (close) {
    object->Close();
    IsLoaded = false;
  }
}

void AdController::ShowEventOnce(bool result) {
  // The event is cleared before it is called, so the first answer wins: after a time-out has
  // reported false, a late OnShowSuccess finds nothing to tell. A callback may also start a new
  // show without losing its event.
  Result event = std::move(ShowEvent);
  ShowEvent = nullptr;
  if (event) event(result);
}

void AdController::ReloadAfterClose() {
  // Called after successful and failed closes alike. The limit below stops a chain in which Load,
  // Show and the close report keep calling each other; Play or a show that is not instant sets the
  // count back to 0.
  if (!showLaterLoad) return;
  if (instantShowsInARow_ >= MaxInstantShowsInARow) {
    // A network that shows and closes inside its own load would load again for ever.
    if (!instantWarned_) {
      engine::Log::Warning("AdController: the placement's network closed " + std::to_string(instantShowsInARow_) +
                           " shows in a row at once; it is not loaded again until the slot is played");
      instantWarned_ = true;
    }
    return;
  }
  // Goes through the judge again, so the next ad may come from another network.
  Load();
}

void AdController::Finally(bool result) {
  // The route for Java calls that could not be made. Emptying the member first also silences the
  // answer set up in Play, so the caller is not told twice.
  Result f = std::move(finally);
  finally = nullptr;
  if (f) f(result);
}

// ---- the plug-in's reports ----------------------------------------------------------------

void AdController::OnLoadStart() { Trace("OnLoadStart"); }

void AdController::OnLoadSuccess() {
  // Set before the callback, so that a callback looking at IsLoaded sees the ad as ready.
  IsLoaded = true;
  Trace("OnLoadSuccess");
  Tell(LoadEvent, true);
  // An interstitial's load already carried the show request.
  if (show && adType != AdType::Interstitial) Show();
}

void AdController::OnLoadFailure() {
  // The object is let go without a Close call, and a Show after this reports false at once.
  adAndroidJavaObject = nullptr;
  Trace("OnLoadFailure");
  Tell(LoadEvent, false);
}

void AdController::OnShowStart() { Trace("OnShowStart"); }

void AdController::OnShowSuccess() {
  Trace("OnShowSuccess");
  ShowEventOnce(true);
}

void AdController::OnShowFailure() {
  Trace("OnShowFailure");
  ShowEventOnce(false);
}

void AdController::OnCloseStart() { Trace("OnCloseStart"); }

void AdController::OnCloseSuccess() {
  Trace("OnCloseSuccess");
  // The caller hears of the close before the next load begins. Unlike ShowEvent, CloseEvent stays
  // set, so the closes of reloaded ads are told as well.
  Tell(CloseEvent, true);
  ReloadAfterClose();
}

void AdController::OnCloseFailure() {
  Trace("OnCloseFailure");
  Tell(CloseEvent, false);
  ReloadAfterClose();
}

void AdController::OnClickAd() { Trace("OnClickAd"); }
void AdController::OnLeaveApplication() { Trace("OnLeaveApplication"); }
void AdController::OnReturnFromAd() { Trace("OnReturnFromAd"); }
// Takes the reload step without telling CloseEvent.
void AdController::OnCloseFinally() { ReloadAfterClose(); }
void AdController::LastShowEvent(bool result) { ShowEventOnce(result); }

void AdController::Trace(const char* step) const {
  if (!Debug::isDebugBuild()) return;
  // Until the server's table has answered, a Dialog slot uses the house dialog whatever the judge
  // said, so adCompany would give the wrong name here.
  std::string network = adType == AdType::Dialog && !AdManager::IsConnect ? std::string("Quillmarsh")
                                                                          : adtypes::NetworkName(adType, adCompany);
  std::string line = adtypes::AdTypeName(adType);
  line += " : ";
  if (!network.empty()) line += network + " : ";
  Debug::Log(line + step);
}

// ---- component steps ----------------------------------------------------------------------

void AdController::OnEnable() {
  // The work is put off to the next LateUpdate instead of running inside the enable step. A slot
  // that is loaded but not set to show, or unloaded but not set to load, does nothing.
  if (!enableFlag) return;
  if (IsLoaded && show) {
    lateAction = [this] { Show(); };
  } else if (!IsLoaded && load) {
    lateAction = [this] { Load(); };
  }
}

void AdController::OnDisable() {
  // Closing an ad also clears IsLoaded, so the next OnEnable loads afresh instead of showing the
  // closed ad.
  if (disableFlag) Close();
}

void AdController::OnClick() {
  if (tapFlag) Play();
}

void AdController::LateUpdate() {
  AndroidButton::LateUpdate();
  if (lateAction) {
    // Moved out before it runs, so an action queued while this one works is kept for the next
    // frame. The time-out test waits a frame too, which gives a show just started time to answer.
    std::function<void()> action = std::move(lateAction);
    lateAction = nullptr;
    action();
    return;
  }
  if (ShowEvent && engine::Clocks::UtcNow() > showTimeLimit) ShowEventOnce(false);
}

void AdController::Execute() {
  if (adType == AdType::Dialog) Show();
}

void AdController::Positive(const std::string&) {
  if (applicationQuit) engine::Application::Quit();
}

void AdController::Neutral(const std::string&) {
  // Opens the address in string01 of the slot's row, and does nothing when the row is absent or
  // the text empty.
  if (!openUrl) return;
  const std::optional<Quill::AdTable::Status> row = Status();
  if (row && !row->string01.empty()) OutsideLink::Open(row->string01, "AdController");
}

AdController::Square AdController::ScreenSquare() const {
  if (!target || !camera) return {};
  // Takes position as the centre and scale as the full size, then projects the upper left and
  // lower right corners. The engine counts screen y from the bottom and the result from the top,
  // hence the flip: on a screen 800 high, corners at y 700 and 600 become top 100 and bottom 200.
  // Fractions are cut off.
  const engine::Vector3 p = target->transform().position();
  const engine::Vector3 s = target->transform().lossyScale();
  const engine::Vector3 a = camera->WorldToScreenPoint({p.x - s.x / 2, p.y + s.y / 2, p.z});
  const engine::Vector3 b = camera->WorldToScreenPoint({p.x + s.x / 2, p.y - s.y / 2, p.z});
  const float height = static_cast<float>(engine::Screen::height());
  return {static_cast<int32_t>(a.x), static_cast<int32_t>(height - a.y), static_cast<int32_t>(b.x),
          static_cast<int32_t>(height - b.y)};
}

// ---- the second registry ------------------------------------------------------------------

void AdController::CloseAd(Quill::AdSetting adSetting) {
  for (const engine::Ref<AdController>& slot : AdControllerList) {
    if (slot && slot->adSetting == adSetting) slot->Close();
  }
}

void AdController::RemoveAd(Quill::AdSetting adSetting) {
  // Closing comes first, while the slots still exist to pass the close on to their ad objects.
  CloseAd(adSetting);
  std::erase_if(AdControllerList, [adSetting](const engine::Ref<AdController>& slot) {
    // Entries whose slot is already gone are swept out too, whichever setting is being removed.
    if (!slot) return true;
    if (slot->adSetting != adSetting) return false;
    engine::GameObject::Destroy(slot.get());
    return true;
  });
}

const engine::MessageTable& AdController::Messages() const {
  // Messages find their method by these names, so a dialog button's method text must match one of
  // them. The names of AndroidButton are handed in as well and stay reachable.
  static const engine::MessageTable table(
      {{"OnClick", &AdController::OnClick}, {"Positive", &AdController::Positive}, {"Neutral", &AdController::Neutral}},
      AndroidButton::Messages());
  return table;
}

}  // namespace Quill::Android::Ad
