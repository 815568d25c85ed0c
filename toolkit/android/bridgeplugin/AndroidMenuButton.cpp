/*
 * Each frame serves a pending open request, then asks the shared key gate, and on a true answer
 * rewrites the texts and opens the dialog. The message table lets the answer reach Positive by
 * name.
 */
#include "toolkit/android/bridgeplugin/AndroidMenuButton.h"

#include "toolkit/android/ApplicationQuit.h"
#include "toolkit/android/UserData.h"
#include "toolkit/android/bridgeplugin/AndroidManager.h"

namespace Quillmarsh::Android {

void AndroidMenuButton::Update() {
  // This override replaces the base frame step, so without this call an `open` set between frames
  // would go unserved here.
  CheckOpen();
  if (!AndroidManager::AndroidButton(engine::KeyCode::Menu)) return;
  const bool japanese = Quill::Android::UserData::IsJapanese();
  title = japanese ? "終了しますか？" : "Exit the app?";
  positiveText = japanese ? "はい" : "Yes";
  negativeText = japanese ? "いいえ" : "No";
  Open();
}

void AndroidMenuButton::Positive() { toolkit::ApplicationQuit::Request(); }

const engine::MessageTable& AndroidMenuButton::Messages() const {
  static const engine::MessageTable table({{"Positive", &AndroidMenuButton::Positive},
                                           {"Neutral", &AndroidMenuButton::Neutral},
                                           {"Negative", &AndroidMenuButton::Negative}},
                                          SimpleDialog::Messages());
  return table;
}

}  // namespace Quillmarsh::Android
