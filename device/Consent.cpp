/*
 * Plays the consent flow from the profile's settings, with one status and one log shared by all
 * calls. RequestInfoUpdate has to succeed before LoadAndShowFormIfRequired, which refuses an
 * Unknown status. The three callback requests end in Answer, and any status change is made before
 * that, so a callback sees the new status.
 */
#include "device/Consent.h"

#include <stdexcept>

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/StaticState.h"
#include "engine/Log.h"

namespace device {
namespace {

struct ConsentState {
  CallLog log;
  ConsentStatus status = ConsentStatus::Unknown;
  void Reset() {
    log.Clear();
    status = ConsentStatus::Unknown;
  }
};

ConsentState& consentState() { return StaticState<ConsentState>(); }

// An unknown word falls back to Required, so the form is still shown rather than skipped.
ConsentStatus ParseConsentStatus(const std::string& text) {
  if (text == "notRequired") return ConsentStatus::NotRequired;
  if (text == "required") return ConsentStatus::Required;
  if (text == "obtained") return ConsentStatus::Obtained;
  engine::Log::Warning("Consent: unknown status \"" + text + "\" in the profile; taken as required");
  return ConsentStatus::Required;
}

// Carries every result to the profile's callback thread; nullopt means success, and an empty
// callback is accepted and ignored.
void Answer(ConsentCallback done, std::optional<FormError> error) {
  MainThread::Deliver(Device::profile().consent.delivery, [done = std::move(done), error] {
    if (done) done(error);
  });
}

}  // namespace

std::string ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

void Consent::RequestInfoUpdate(ConsentCallback done) {
  ConsentState& s = consentState();
  s.log.Add("RequestInfoUpdate");
  const ConsentProfile& p = Device::profile().consent;
  // A failed update leaves the status as it was, so a first failure keeps it Unknown and the form
  // step then answers with code 2.
  if (!p.updateError.empty()) {
    Answer(std::move(done), FormError{1, p.updateError});
    return;
  }
  // The SDK keeps a consent given earlier in the run.
  if (s.status != ConsentStatus::Obtained) s.status = ParseConsentStatus(p.status);
  Answer(std::move(done), std::nullopt);
}

void Consent::LoadAndShowFormIfRequired(ConsentCallback done) {
  ConsentState& s = consentState();
  if (s.status == ConsentStatus::Unknown) {
    Answer(std::move(done), FormError{2, "the consent information has not been updated"});
    return;
  }
  // NotRequired and Obtained both count as success without a form, and no "ShowConsentForm" entry
  // is logged.
  if (s.status != ConsentStatus::Required) {
    Answer(std::move(done), std::nullopt);
    return;
  }
  s.log.Add("ShowConsentForm");
  const std::string& error = Device::profile().consent.formError;
  // A form error leaves the status at Required, so a later call shows the form again.
  if (!error.empty()) {
    Answer(std::move(done), FormError{3, error});
    return;
  }
  s.status = ConsentStatus::Obtained;
  Answer(std::move(done), std::nullopt);
}

void Consent::ShowPrivacyOptionsForm(ConsentCallback done) {
  consentState().log.Add("ShowPrivacyOptionsForm");
  const std::string& error = Device::profile().consent.privacyFormError;
  Answer(std::move(done), error.empty() ? std::nullopt : std::optional<FormError>(FormError{4, error}));
}

ConsentStatus Consent::status() { return consentState().status; }

// Only the status is forgotten here; the log stays and gains an entry, unlike ConsentState::Reset,
// which clears both.
void Consent::Reset() {
  consentState().log.Add("Reset");
  consentState().status = ConsentStatus::Unknown;
}

const CallLog& Consent::log() { return consentState().log; }

bool Consent::RequestTrackingAuthorization() {
  const std::string& tracking = Device::profile().consent.tracking;
  // Logged before the throw below, so a failed request also leaves its entry. Any word other than
  // "allowed" or "throw" means refusal.
  consentState().log.Add("RequestTrackingAuthorization", {tracking});
  if (tracking == "throw") throw std::runtime_error("the tracking-consent request failed");
  return tracking == "allowed";
}

}  // namespace device
