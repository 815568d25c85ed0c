#pragma once
// The support mail of the settings: the player picks a category and types a Gmail account name,
// and the device's mail app opens with a prepared "mailto:" message to the support address, the
// category in its subject and, in its body, the category's prompt followed by the account, the
// registered id, the app's version, OS, device and language.
//
// The remote settings switch the contact on and give the address; until then the contact stays
// off and its buttons hidden. An address that would change the meaning of the link ("?", "&",
// "#" or spaces in it) keeps the contact hidden as well.
//
// The component sits on the settings window's panel: it sets its texts each time the panel shows
// and keeps the contact and invite buttons in step with the server's switch every frame.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/PopupList.h"
#include "ui/PropertyTweens.h"
#include "engine/physics/BoxCollider.h"

class ContactManager : public engine::Component {
 public:
  static bool ContactFlag;
  static std::string MAIL_ADRESS;

  static constexpr const char* NEW_LINE_STRING = "\n";
  static constexpr const char* CAUTION_STATEMENT_BAR = "---------";
  static constexpr const char* ExampleGmail = "hamster.lover@gmail.com";
  // Completes the account the player types.
  static constexpr const char* GmailDomain = "gmail.com";
  // Until the remote settings name another.
  static constexpr const char* DefaultMailAddress = "support@quillmarsh.example";

  engine::Ref<ui::PopupList> popupList;
  engine::Ref<ui::Input> gmailInput;
  engine::Ref<ui::Label> gmailLabel;
  engine::Ref<ui::Label> popupLabel;
  engine::Ref<ui::Label> desLabel;
  engine::Ref<ui::Label> errorLabel;
  engine::Ref<ui::ScaleTween> errorTween;
  engine::Ref<engine::BoxCollider> yesCollider;
  engine::Ref<engine::GameObject> contactButton;
  engine::Ref<engine::GameObject> inviteButton;

  // The contact can be offered: switched on, with an address a "mailto:" link can carry.
  static bool ContactAvailable();
  // The "mailto:" link for the subject and body, each escaped as one data component.
  static std::string MailtoUrl(const std::string& address, const std::string& subject, const std::string& body);

  void OnEnable() override;
  void Update() override;

  void SetText();
  void OpenMailer();
  void GmailError();

  static void Reset();

  const engine::MessageTable& Messages() const override;

 private:
  void UpdateButtons();
  std::string Body(const std::string& description, const std::string& account) const;

  bool setPopupLabel_ = false;
};
