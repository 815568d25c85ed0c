/*
 * Builds the support-mail form in code and wires it to its ContactManager. The manager is added to
 * the settings panel while that panel is inactive, then the window, list, input and buttons are
 * made and bound to it, and the panel's former state is restored last. Buttons reach their targets
 * by message name: sending goes to the manager on the panel, opening and closing to the
 * MessageWindow on the form.
 */
#include "services/ContactFormPrefab.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "services/ContactManager.h"
#include "shell/MessageWindow.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/PopupList.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"
#include "ui/WidgetMaker.h"

namespace services {

namespace {

constexpr int kFormDepth = 60;  // above the settings window

ui::Sprite* FormSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                       const std::string& spriteName, int width, int height) {
  return ui::MakeSprite(name, parent, position, spriteName, width, height, kFormDepth);
}

// Labels lie one step above the form's sprites, so the text is not covered by its own background.
ui::Label* FormLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int size = 18) {
  return ui::MakeLabel(name, parent, position, size, kFormDepth + 1);
}

engine::BoxCollider* Touchable(engine::GameObject* object, float width, float height) {
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->size = {width, height, 0};
  return collider;
}

// The form's buttons: 160 × 48, drawn with its other widgets.
constexpr int kFormButtonWidth = 160;
constexpr int kFormButtonHeight = 48;

}  // namespace

ContactManager* BuildContactForm(engine::GameObject* panel, engine::GameObject* contactButton) {
  // Bound before it wakes: its texts are set as soon as it is enabled.
  const bool panelActive = panel->activeSelf();
  panel->SetActive(false);
  auto* contact = panel->AddComponent<ContactManager>();

  engine::GameObject* form = ui::Place("ContactForm", panel, {});
  auto* window = form->AddComponent<MessageWindow>();
  engine::GameObject* body = ui::Place("Panel", form, {});
  // Only the body starts hidden. The form object that carries the MessageWindow is left active,
  // apart from the visible part it opens and closes.
  body->SetActive(false);
  body->AddComponent<ui::Panel>()->SetDepth(kFormDepth);
  FormSprite("Frame", body, {}, "window_contact", 440, 560);
  window->window = body;
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;

  // The category choice: a tap opens the list (the list takes the tap itself), the chosen text
  // shows on its label.
  engine::GameObject* list = FormSprite("Category", body, {0, 180, 0}, "setting_popup", 320, 48)->gameObject();
  // The touch area repeats the sprite's 320 × 48; change both together.
  Touchable(list, 320, 48);
  auto* popup = list->AddComponent<ui::PopupList>();
  // List and manager share this label: the manager reads the chosen category back from its text
  // when it writes the mail.
  contact->popupLabel = FormLabel("Label", list, {});
  popup->textLabel = contact->popupLabel;
  contact->popupList = popup;

  contact->desLabel = FormLabel("Description", body, {0, 90, 0}, 16);
  // Has the same place as the description, because the manager shows one or the other: SetText
  // hides the error, GmailError hides the description.
  ui::Label* error = FormLabel("Error", body, {0, 90, 0}, 16);
  error->SetColor({1, 0.2f, 0.2f, 1});
  auto* tween = error->gameObject()->AddComponent<ui::ScaleTween>();
  tween->from = {1.2f, 1.2f, 1};
  tween->duration = 0.3f;
  // Kept off while building; GmailError rewinds the tween and plays it when there is an error to
  // show.
  tween->SetEnabled(false);
  contact->errorLabel = error;
  contact->errorTween = tween;

  engine::GameObject* field = FormSprite("Gmail", body, {0, 0, 0}, "setting_input", 320, 48)->gameObject();
  Touchable(field, 320, 48);
  auto* input = field->AddComponent<ui::Input>();
  contact->gmailLabel = FormLabel("Label", field, {});
  input->label = contact->gmailLabel;
  contact->gmailInput = input;

  // Aimed at the panel, where the manager sits. "OpenMailer" must stay a name in the manager's
  // message table.
  engine::GameObject* yes = ui::MakeButton("YesButton", body, {0, -120, 0}, "button_yes", kFormButtonWidth,
                                           kFormButtonHeight, panel, "OpenMailer", "", kFormDepth);
  // The manager switches this collider off while the category list is open.
  contact->yesCollider = yes->GetComponent<engine::BoxCollider>();
  ui::MakeButton("CloseButton", body, {0, -220, 0}, "button_close", kFormButtonWidth, kFormButtonHeight, form, "Close",
                 "", kFormDepth);

  // Without a contact button the form is still built, but nothing here opens it, and the manager's
  // reference stays empty.
  if (contactButton != nullptr) {
    // A collider the button already has is kept with its own size.
    if (contactButton->GetComponent<engine::BoxCollider>() == nullptr) Touchable(contactButton, 80, 40);
    contactButton->AddComponent<ui::Button>()->onClick.Add(form, "Open");
    contact->contactButton = contactButton;
  }
  // If the panel was active, the manager is enabled here and sets its texts, so the bindings must
  // be complete by this line.
  panel->SetActive(panelActive);
  return contact;
}

}  // namespace services
