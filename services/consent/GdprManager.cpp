/*
 * Wraps the SDK's asynchronous consent steps so that callers deal with one action and one thread.
 * The start-up flow is a chain: update the information, then the form if required, then
 * `endAction`; each step starts from the reply of the one before. Each reply passes through
 * BackOnMainThread before its handler runs. The button check only reads the status, so it depends
 * on that flow having obtained one.
 */
#include "services/consent/GdprManager.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "device/Consent.h"
#include "device/MainThread.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "toolkit/Debug.h"

namespace {

ENGINE_STATIC_RESET([] { GdprManager::Reset(); });

// Runs `fn` on the main thread: at once when already there, else at the start of a later frame.
void OnMainThread(std::function<void()> fn) {
  // Running at once keeps the order of calls already on the main thread; posting them too would
  // delay them.
  if (device::MainThread::IsMainThread()) {
    fn();
  } else {
    device::MainThread::Post(std::move(fn));
  }
}

// The SDK's callback, taken back to the main thread.
device::ConsentCallback BackOnMainThread(std::function<void(std::optional<device::FormError>)> fn) {
  // The inner closure copies `fn` and the error, as it may run in a later frame, after the SDK's
  // callback has returned.
  return [fn = std::move(fn)](std::optional<device::FormError> error) { OnMainThread([fn, error] { fn(error); }); };
}

std::string Describe(const device::FormError& error) {
  return "consent error " + std::to_string(error.code) + ": " + error.message;
}

// An action that throws is logged; the flow it belongs to still counts as finished.
void RunAction(const GdprManager::Action& action, const char* what) {
  // An empty action is allowed and counts as nothing to do.
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("GdprManager: the ") + what + " failed: " + e.what());
  } catch (...) {
    Debug::LogError(std::string("GdprManager: the ") + what + " failed");
  }
}

}  // namespace

void GdprManager::InitializeAndShow(Action action) {
  // `mutable` lets the captured action be moved into `endAction`; the assignment happens on the
  // main thread, before the request whose replies read it.
  OnMainThread([action = std::move(action)]() mutable {
    endAction = std::move(action);
    device::Consent::RequestInfoUpdate(BackOnMainThread([](std::optional<device::FormError> updateError) {
      if (updateError) {
        engine::Log::Error(Describe(*updateError));
        RunAction(endAction, "end action");
        // Without updated information the form is not asked for; this return keeps the end action
        // to a single run.
        return;
      }
      device::Consent::LoadAndShowFormIfRequired(BackOnMainThread([](std::optional<device::FormError> formError) {
        // A form error is only logged; the flow goes on to the same end action as a success.
        if (formError) engine::Log::Error(Describe(*formError));
        Debug::LogFormat("ConsentInformation.ConsentStatus:{0}", device::ToString(device::Consent::status()));
        RunAction(endAction, "end action");
      }));
    }));
  });
}

bool GdprManager::RequiredGdprButton() {
  const device::ConsentStatus status = device::Consent::status();
  if (status == device::ConsentStatus::Unknown) {
    Debug::Log("GDPRが初期化されていません");
    return false;
  }
  return status != device::ConsentStatus::NotRequired;
}

void GdprManager::ShowPrivacyOptionsForm(Action reloadAdsAction) {
  Debug::Log("Showing privacy options form.");
  device::Consent::ShowPrivacyOptionsForm(
      BackOnMainThread([reloadAdsAction = std::move(reloadAdsAction)](std::optional<device::FormError> error) {
        if (error) {
          Debug::LogError("Error showing privacy options form with error: " + error->message);
          return;
        }
        RunAction(reloadAdsAction, "ad reload");
      }));
}

void GdprManager::ResetGdpr() {
  device::Consent::Reset();
  Debug::Log("Reset GDPR");
}

void GdprManager::Reset() { endAction = nullptr; }
