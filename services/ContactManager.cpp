/*
 * Runs the support-mail form from filling its texts to opening the mail link. Enabling the
 * component fills the list and resets the lines, the next Update selects the first category, and
 * later updates keep the buttons in step with the static switch and address. OpenMailer checks the
 * address and the account, completes the account, finds the prompt for the chosen category and
 * hands a link to the system. A bad account ends in GmailError instead, which swaps the
 * description for the error line.
 */
#include "services/ContactManager.h"

#include <array>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/UriEscape.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

bool ContactManager::ContactFlag = false;
std::string ContactManager::MAIL_ADRESS = ContactManager::DefaultMailAddress;

namespace {

ENGINE_STATIC_RESET([] { ContactManager::Reset(); });

using Localize = LocalizationCustom::LocalizeType;

// The categories (button captions) and their prompts (running text), in the list's order.
struct Category {
  const char* popupList;
  const char* description;
};
// Each pair holds text ids: caption "605" belongs to prompt "608". The ids are looked up in
// different text types, Button and Normal.
constexpr std::array<Category, 4> kCategories{{{"605", "608"}, {"606", "609"}, {"607", "610"}, {"668", "669"}}};

// The app's version as the support team reads it in every mail.
constexpr const char* kMailVersion = "4.7.8";

// Runs every frame through UpdateButtons, so it calls SetActive only on a change. An empty
// reference is ignored.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void ContactManager::Reset() {
  ContactFlag = false;
  MAIL_ADRESS = DefaultMailAddress;
}

// MailtoUrl adds the address unescaped, so this test must come before a link is built, as in
// OpenMailer.
bool ContactManager::ContactAvailable() {
  if (!ContactFlag || MAIL_ADRESS.empty()) return false;
  return MAIL_ADRESS.find_first_of("?&# ") == std::string::npos;
}

// Without the escaping, an "&" typed into a subject or body would end that field and begin
// another.
std::string ContactManager::MailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
  using engine::text::UriEscape;
  return "mailto:" + address + "?subject=" + UriEscape::EscapeDataString(subject) +
         "&body=" + UriEscape::EscapeDataString(body);
}

void ContactManager::OnEnable() { SetText(); }

void ContactManager::SetText() {
  if (popupList) {
    // SetText runs each time the panel shows; without this the categories would pile up.
    popupList->items.clear();
    for (const Category& category : kCategories) {
      // A category without a caption is left out, so a position in the list need not match one in
      // kCategories. OpenMailer therefore searches by caption.
      if (!LocalizationCustom::Exists(category.popupList, Localize::Button)) continue;
      popupList->items.push_back(LocalizationCustom::Get(category.popupList, Localize::Button));
    }
    setPopupLabel_ = true;
  }
  // OpenMailer compares the input with this default text to tell an untouched field from a typed
  // account.
  if (gmailInput) gmailInput->SetDefaultText(LocalizationCustom::Get("627", Localize::Button) + ExampleGmail);
  if (desLabel) {
    desLabel->gameObject()->SetActive(true);
    desLabel->SetText(LocalizationCustom::Get("271", Localize::Normal));
  }
  if (errorLabel) {
    errorLabel->SetText(LocalizationCustom::Get("272", Localize::Normal));
    errorLabel->gameObject()->SetActive(false);
  }
}

void ContactManager::Update() {
  // The label is set one frame after the list was filled, once the list has taken its items.
  if (setPopupLabel_ && !popupList) setPopupLabel_ = false;
  if (setPopupLabel_) {
    // Cleared before the items are checked, so an empty list is not tried again every frame.
    setPopupLabel_ = false;
    if (!popupList->items.empty()) {
      popupList->SetValue(popupList->items.front());
      if (popupLabel) popupLabel->SetText(popupList->items.front());
    }
  }
  UpdateButtons();
}

void ContactManager::UpdateButtons() {
  if (yesCollider) {
    const bool listOpen = popupList && popupList->isOpen();
    // The collider should be enabled exactly when the list is closed, so equal values mean it is
    // out of step: open and enabled switches it off, closed and disabled switches it on.
    if (yesCollider->enabled() == listOpen) yesCollider->SetEnabled(!listOpen);
  }
  const bool available = ContactAvailable();
  SetShown(contactButton, available);
  const SaveData::Data* data = SaveData::LiveData();
  // The invite button also goes away once the save data has inviteCodeFlag set; with no live data
  // the flag counts as not set.
  SetShown(inviteButton, available && !(data != nullptr && data->inviteCodeFlag));
}

void ContactManager::GmailError() {
  if (desLabel) desLabel->gameObject()->SetActive(false);
  if (errorLabel) errorLabel->gameObject()->SetActive(true);
  if (errorTween) {
    errorTween->ResetToBeginning();
    errorTween->PlayForward();
  }
}

void ContactManager::OpenMailer() {
  // Checked again here because UpdateButtons hides the contact button but does not close a form
  // that is already open.
  if (!ContactAvailable()) {
    engine::Log::Warning("ContactManager: no usable support address, the mail is not opened");
    return;
  }
  if (!gmailInput || gmailInput->value().empty() || gmailInput->value() == gmailInput->defaultText) {
    GmailError();
    return;
  }
  std::string account = gmailInput->value();
  const std::size_t at = account.find('@');
  // Nothing stands before the "@", so there is no account name to complete.
  if (at == 0) {
    GmailError();
    return;
  }
  if (at != std::string::npos) account.resize(at);
  account += std::string("@") + GmailDomain;
  // Written back so that the player sees the account as it goes into the mail; a second press
  // gives the same text.
  gmailInput->SetValue(account);

  const std::string category = popupLabel ? popupLabel->text() : std::string();
  const std::string subject = popupLabel ? "Tuftmoor 【" + category + "】" : std::string("Tuftmoor");
  std::string description;
  for (const Category& c : kCategories) {
    // Matches the caption shown on the label. If none fits, the prompt stays empty and the mail is
    // still opened.
    if (LocalizationCustom::Get(c.popupList, Localize::Button) == category) {
      description = LocalizationCustom::Get(c.description, Localize::Normal);
      break;
    }
  }
  engine::Application::OpenURL(MailtoUrl(MAIL_ADRESS, subject, Body(description, account)));
}

std::string ContactManager::Body(const std::string& description, const std::string& account) const {
  const SaveData::Data* data = SaveData::LiveData();
  // Empty when there is no live save data or no registered id; the ID line is written all the
  // same.
  const std::string id = data != nullptr ? data->resisteredId.value_or("") : "";
  const device::DeviceProfile& device = device::Device::profile();
  std::string body = description + NEW_LINE_STRING + NEW_LINE_STRING;
  body += std::string(CAUTION_STATEMENT_BAR) + LocalizationCustom::Get("637", Localize::Normal) +
          CAUTION_STATEMENT_BAR + NEW_LINE_STRING + NEW_LINE_STRING;
  body += "Gmail    : " + account + NEW_LINE_STRING;
  body += "ID       : " + id + NEW_LINE_STRING;
  // One side must be a std::string here, as two character pointers cannot be added.
  body += std::string("Ver      : ") + kMailVersion + NEW_LINE_STRING;
  body += "OS       : " + device.operatingSystem + NEW_LINE_STRING;
  body += "Device   : " + device.model + NEW_LINE_STRING;
  body += "Language : " + engine::Application::systemLanguage() + NEW_LINE_STRING;
  return body;
}

// Buttons call these methods by name, so renaming an entry breaks its button without a compile
// error. Component's own table is passed along as the base.
const engine::MessageTable& ContactManager::Messages() const {
  static const engine::MessageTable table({{"SetText", &ContactManager::SetText},
                                           {"OpenMailer", &ContactManager::OpenMailer},
                                           {"GmailError", &ContactManager::GmailError}},
                                          Component::Messages());
  return table;
}
