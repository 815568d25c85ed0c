#pragma once
// The front over the consent-management SDK. At start-up InitializeAndShow updates the consent
// information and lets the SDK show its consent form when it is required, then runs the end
// action exactly once on every path, failures included (the first scene relies on it to move on
// to "Start"). Later the settings window reopens the privacy-options form and reloads the ads
// once it closes without error. The SDK keeps the consent between runs; the game keeps nothing
// but the end action of the running flow. The SDK's answers are brought back to the main thread
// before anything of the game is touched.

#include <functional>

class GdprManager {
 public:
  using Action = std::function<void()>;

  // The end action of the running start-up flow; set by each InitializeAndShow, never cleared.
  static inline Action endAction;

  // Starts the flow and returns at once; completion is told only by running `endAction`.
  static void InitializeAndShow(Action endAction);
  // Whether the privacy-options button is offered: false while the status is undetermined (it was
  // not obtained in this run) or consent is not required.
  static bool RequiredGdprButton();
  // Shows the privacy-options form; runs `reloadAdsAction` after it closes without error.
  static void ShowPrivacyOptionsForm(Action reloadAdsAction);
  // Makes the SDK forget the stored consent.
  static void ResetGdpr();

  static void Reset();
};
