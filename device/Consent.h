#pragma once
// The consent-management SDK and the tracking-consent gate. The consent status is undetermined
// until the information has been updated in this run; the update, the consent form and the
// privacy-options form answer as the profile says (or a test sets), through the thread the
// profile names.

#include <functional>
#include <optional>
#include <string>

#include "device/CallLog.h"

namespace device {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string ToString(ConsentStatus status);

struct FormError {
  int code = 0;
  std::string message;
};

using ConsentCallback = std::function<void(std::optional<FormError>)>;

class Consent {
 public:
  static void RequestInfoUpdate(ConsentCallback done);
  // Shows the consent form when the status is "required" (it becomes "obtained" once shown
  // without error); otherwise answers at once without a form.
  static void LoadAndShowFormIfRequired(ConsentCallback done);
  static void ShowPrivacyOptionsForm(ConsentCallback done);
  static ConsentStatus status();
  static void Reset();          // forgets the stored consent: undetermined again
  static const CallLog& log();  // "RequestInfoUpdate", "ShowConsentForm", "ShowPrivacyOptionsForm", "Reset"

  // The tracking-consent gate: true when allowed; throws std::runtime_error when the profile
  // says the gate fails.
  static bool RequestTrackingAuthorization();
};

}  // namespace device
