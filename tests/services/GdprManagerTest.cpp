// The privacy-consent flow over the consent SDK stand-in: the start-up flow's end action runs
// exactly once on every path, on the main thread; the privacy-options form and its ad reload.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/Consent.h"
#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/consent/GDPRButton.h"
#include "services/consent/GdprManager.h"
#include "tests/support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

class GdprManagerTest : public testsupport::EngineTest {
 protected:
  // An action that notes, in `events`, that it ran, and on which thread.
  GdprManager::Action Noting(const std::string& name) {
    // The name is copied into the action because it runs long after this call returned. The suffix
    // makes a run on the wrong thread differ from the plain name, so one comparison with `events`
    // checks count, order and thread together.
    return
        [this, name] { events.push_back(name + (device::MainThread::IsMainThread() ? "" : " (off the main thread)")); };
  }
  static Lines ConsentCalls() {
    Lines names;
    for (const device::Call& call : device::Consent::log().calls()) names.push_back(call.name);
    return names;
  }
  // Steps until the SDK's answers (from whichever thread) have come back and been handled.
  void Settle() {
    // One answer can start the next request: the update leads to the form, and the form's
    // dismissal to the end action. Each round therefore waits for the worker to hand over its
    // answer and then runs a frame to handle it.
    for (int i = 0; i < 5; ++i) {
      device::MainThread::WaitForWorker();
      Step();
    }
  }

  Lines events;
};

TEST_F(GdprManagerTest, TheEndActionRunsOnceOnEveryPathAndOnTheMainThread) {
  struct Case {
    const char* name;
    const char* status;
    const char* updateError;
    const char* formError;
    device::Delivery delivery;
    Lines sdkCalls;
    const char* statusLine;  // the logged status, or nullptr when the update failed
    const char* errorLine;   // the platform error line, or nullptr
    // The expected RequiredGdprButton. It is true even when the form failed, since consent is
    // still required, and false offline, where no information arrived.
    bool button;
  } cases[] = {
      {"not required",
       "notRequired",
       "",
       "",
       device::Delivery::MainThread,
       {"RequestInfoUpdate"},
       "ConsentInformation.ConsentStatus:NotRequired",
       nullptr,
       false},
      {"required and dismissed",
       "required",
       "",
       "",
       device::Delivery::MainThread,
       {"RequestInfoUpdate", "ShowConsentForm"},
       "ConsentInformation.ConsentStatus:Obtained",
       nullptr,
       true},
      {"required, answered on the SDK's thread",
       "required",
       "",
       "",
       device::Delivery::Worker,
       {"RequestInfoUpdate", "ShowConsentForm"},
       "ConsentInformation.ConsentStatus:Obtained",
       nullptr,
       true},
      {"the form fails",
       "required",
       "",
       "form unavailable",
       device::Delivery::MainThread,
       {"RequestInfoUpdate", "ShowConsentForm"},
       "ConsentInformation.ConsentStatus:Required",
       "form unavailable",
       true},
      {"offline",
       "required",
       "network error",
       "",
       device::Delivery::Worker,
       {"RequestInfoUpdate"},
       nullptr,
       "network error",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device::Consent::Reset();
    device::ConsentProfile& profile = device::Device::Edit().consent;
    profile.status = c.status;
    profile.updateError = c.updateError;
    profile.formError = c.formError;
    profile.delivery = c.delivery;
    events.clear();
    // The counts below are exact, so the lines of the previous case have to go.
    log.Clear();

    GdprManager::InitializeAndShow(Noting("end"));
    Settle();
    EXPECT_EQ(events, Lines{"end"});
    const Lines all = ConsentCalls();
    // The search runs backwards to the last "Reset", and base() of that reverse iterator points
    // just behind it. From Reset, RequestInfoUpdate, Reset, RequestInfoUpdate, ShowConsentForm
    // only the last two names remain.
    const auto reset = std::find(all.rbegin(), all.rend(), "Reset");
    EXPECT_EQ(Lines(reset.base(), all.end()), c.sdkCalls);  // since the reset above
    // Counts by the common prefix first, so a second status line with another value would fail
    // here; the exact text is checked next.
    EXPECT_EQ(log.Count(engine::LogType::Log, "ConsentInformation.ConsentStatus:"), c.statusLine ? 1 : 0);
    if (c.statusLine) {
      EXPECT_EQ(log.Count(engine::LogType::Log, c.statusLine), 1) << log.Joined();
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), c.errorLine ? 1 : 0);
    if (c.errorLine) {
      EXPECT_EQ(log.Count(engine::LogType::Error, c.errorLine), 1);
    }
    EXPECT_EQ(GdprManager::RequiredGdprButton(), c.button);
    // The message says that GDPR is not initialised. It is expected exactly when the update failed
    // and no status was logged.
    EXPECT_EQ(log.Count(engine::LogType::Log, "GDPRが初期化されていません"), c.statusLine ? 0 : 1);
  }
}

// Follows the flow frame by frame instead of settling it, to show that the action is held back
// while the form is up.
TEST_F(GdprManagerTest, TheEndActionWaitsForTheDismissedForm) {
  device::Device::Edit().consent.status = "required";
  GdprManager::InitializeAndShow(Noting("end"));
  EXPECT_TRUE(events.empty());
  Step();  // the information has been updated; the form is up
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(device::Consent::log().Count("ShowConsentForm"), 1);
  Step();  // dismissed
  EXPECT_EQ(events, Lines{"end"});
  // Spare frames in which a second run of the action would show.
  Step(3);
  EXPECT_EQ(events, Lines{"end"});
}

// Noting would add its suffix if the flow stayed on the worker, so the plain "end" proves the
// change of thread.
TEST_F(GdprManagerTest, AFlowStartedOffTheMainThreadContinuesOnIt) {
  // As from an SDK's callback on its own thread.
  device::MainThread::Deliver(device::Delivery::Worker, [this] { GdprManager::InitializeAndShow(Noting("end")); });
  Settle();
  EXPECT_EQ(events, Lines{"end"});
}

// The exception must not reach the frame loop; its text is kept in the error line.
TEST_F(GdprManagerTest, AnEndActionThatThrowsIsLogged) {
  GdprManager::InitializeAndShow([] { throw std::runtime_error("no scene"); });
  Settle();
  EXPECT_EQ(log.Count(engine::LogType::Error, "GdprManager: the end action failed: no scene"), 1);
}

TEST_F(GdprManagerTest, ThePrivacyOptionsFormReloadsTheAdsOnlyWhenItClosesWithoutError) {
  device::Device::Edit().consent.delivery = device::Delivery::Worker;
  GdprManager::ShowPrivacyOptionsForm(Noting("reload"));
  // Checked before any frame has run, so the line has to be written by the call itself.
  EXPECT_EQ(log.Count(engine::LogType::Log, "Showing privacy options form."), 1);
  Settle();
  EXPECT_EQ(events, Lines{"reload"});

  // This error belongs to the privacy-options form alone; the start-up form has its own,
  // formError.
  device::Device::Edit().consent.privacyFormError = "cannot show";
  GdprManager::ShowPrivacyOptionsForm(Noting("reload"));
  Settle();
  // `events` is not cleared between the rounds, so a single "reload" means that the failed form
  // added none.
  EXPECT_EQ(events, Lines{"reload"});
  EXPECT_EQ(log.Count(engine::LogType::Error, "Error showing privacy options form with error: cannot show"), 1);
  EXPECT_EQ(device::Consent::log().Count("ShowPrivacyOptionsForm"), 2);
}

TEST_F(GdprManagerTest, AResetForgetsTheConsent) {
  device::Device::Edit().consent.status = "required";
  // The end action is optional, and a null one must not disturb the flow.
  GdprManager::InitializeAndShow(nullptr);
  Settle();
  EXPECT_TRUE(GdprManager::RequiredGdprButton());
  GdprManager::ResetGdpr();
  EXPECT_EQ(log.Count(engine::LogType::Log, "Reset GDPR"), 1);
  EXPECT_EQ(device::Consent::status(), device::ConsentStatus::Unknown);
  EXPECT_FALSE(GdprManager::RequiredGdprButton());
}

// "required" comes last in the table, so consent has been asked for when the button is tapped
// after the loop.
TEST_F(GdprManagerTest, TheSettingsButtonShowsOnlyOnceConsentWasAskedForAndReopensTheForm) {
  struct Case {
    const char* status;
    bool shown;
  } cases[] = {{"notRequired", false}, {"required", true}};
  for (const Case& c : cases) {
    device::Device::Edit().consent.status = c.status;
    GdprManager::InitializeAndShow(nullptr);
    Settle();
    auto* object = engine::GameObject::Create("Setting");
    auto* gdpr = object->AddComponent<GDPRButton>();
    // The fields are wired by hand before the first frame, after which the component is expected
    // to have set both objects' visibility.
    gdpr->button = engine::GameObject::Create("PrivacyOptions", object);
    gdpr->debugButton = engine::GameObject::Create("ResetGdpr", object);
    Step();
    EXPECT_EQ(gdpr->button->activeSelf(), c.shown) << c.status;
    EXPECT_FALSE(gdpr->debugButton->activeSelf());
  }
  // Both cases left their object in the world. It does not matter which one is found, because the
  // checks below read the SDK's log and status.
  auto* gdpr = engine::FindObjectOfType<GDPRButton>();
  ASSERT_NE(gdpr, nullptr);
  gdpr->TapGdpr();
  Settle();
  EXPECT_EQ(device::Consent::log().Count("ShowPrivacyOptionsForm"), 1);
  gdpr->DebugResetGdpr();
  EXPECT_EQ(device::Consent::status(), device::ConsentStatus::Unknown);
}

}  // namespace
