/*
 * Picks one of two stored dialogs when the key fires and leaves the answer to arrive later as a
 * message. QuitDialog writes the names "Positive" and "Negative" into the buttons, and Messages
 * maps the same names to methods, so the two must stay in step. Start runs SetDefaultDialogs only
 * at edit time, since it overwrites both dialogs.
 */
#include "toolkit/android/AndroidButtonDialogQuit.h"

#include <algorithm>
#include <cctype>

#include "toolkit/android/ApplicationQuit.h"
#include "toolkit/android/UserData.h"
#include "toolkit/wimblet/EditTime.h"

namespace Quill::Android {
namespace {

AlertDialog::Paramater QuitDialog(engine::GameObject* receiver, const char* title, const char* message, const char* yes,
                                  const char* no) {
  using Button = AlertDialog::Paramater::Button;
  return AlertDialog::Paramater(R::drawable::ic_dialog_alert, title, message, Button(yes, receiver, "Positive", ""),
                                std::nullopt, Button(no, receiver, "Negative", ""),
                                std::vector<toolkit::ObjectValue>{});
}

}  // namespace

void AndroidButtonDialogQuit::Start() {
  if (Quill::IsEditTime()) SetDefaultDialogs();
}

void AndroidButtonDialogQuit::Execute() {
  std::string country = UserData::CountryCode();
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char may hold. "JP" becomes "jp" and picks `jp`; the "" of a failed plug-in call picks
  // `us`.
  std::transform(country.begin(), country.end(), country.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  AlertDialog::Show(country == "jp" ? jp : us);
}

void AndroidButtonDialogQuit::Positive() { toolkit::ApplicationQuit::Request(); }

void AndroidButtonDialogQuit::SetDefaultDialogs() {
  jp = QuitDialog(gameObject(), "確認", "アプリを終了しますか？", "はい", "いいえ");
  us = QuitDialog(gameObject(), "Check", "App Exit?", "Yes", "No");
}

const engine::MessageTable& AndroidButtonDialogQuit::Messages() const {
  static const engine::MessageTable table(
      {{"Positive", &AndroidButtonDialogQuit::Positive}, {"Negative", &AndroidButtonDialogQuit::Negative}},
      AndroidButton::Messages());
  return table;
}

}  // namespace Quill::Android
