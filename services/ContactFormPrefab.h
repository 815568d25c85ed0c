#pragma once
// The support-mail form of the settings window: a popup window with the category list, the
// account field, the explanation and error lines and the send button. The settings row's contact
// button opens it; the form's ContactManager keeps that button hidden while the server has not
// switched the contact on.

#include "engine/GameObject.h"

class ContactManager;

namespace services {

// Builds the form on the settings window's `panel` and binds `contactButton` (the settings row's
// button) to open it. The contact manager sits on `panel`, so it runs while the settings show.
ContactManager* BuildContactForm(engine::GameObject* panel, engine::GameObject* contactButton);

}  // namespace services
