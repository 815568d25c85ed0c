/*
 * Builds the naming dialog in code: a popup with a title, a text field with its name check, a
 * confirm button and a random button. The NameInputWindow component sits on an object of its own
 * beside the popup, and both buttons send their messages there. The player's variant is also
 * handed to the settings objects.
 */
#include "cage/NameInputWindowPrefab.h"

#include "cage/InputName.h"
#include "cage/NameInputWindow.h"
#include "engine/World.h"
#include "shell/MessageWindow.h"
#include "shell/ScenePrefab.h"
#include "shell/Setting.h"
#include "shell/UIInputCheckIllegal.h"
#include "ui/Input.h"
#include "ui/Label.h"

namespace cage {

namespace {
// Names fit the hamster list's name labels.
constexpr int kNameCharacterLimit = 12;
}  // namespace

// A newborn's dialog needs both flags, since NameInputWindow reads the newborn title only when
// catNameFlag is set. With both false it names the player.
NameInputWindow* BuildNameInput(engine::GameObject* uiRoot, const std::string& name, bool catName, bool babyCatName) {
  engine::GameObject* go = engine::GameObject::Create(name, uiRoot);
  auto* dialog = go->AddComponent<NameInputWindow>();
  // The flags must be in place before Start, because StartStep picks the role from them.
  dialog->catNameFlag = catName;
  dialog->babyCatNameFlag = babyCatName;
  MessageWindow* popup = shell::MakeBarePopup(name + "Popup", uiRoot, {}, "window_frame", 440, 360);
  dialog->window = popup;
  dialog->titleText = shell::MakeSizedLabel("Title", popup->gameObject(), {0, 130, 0}, 360, 40);
  engine::GameObject* field = engine::GameObject::Create("InputName", popup->gameObject());
  shell::AddTouchBox(field, 320, 60, 1);
  auto* input = field->AddComponent<ui::Input>();
  input->label = shell::MakeSizedLabel("Label", field, {}, 360, 40);
  input->characterLimit = kNameCharacterLimit;
  // The field's own label stays hidden; the dialog's label shows its text.
  auto* shown = field->AddComponent<InputName>();
  shown->uiLabel = input->label;
  shown->textMesh = shell::MakeSizedLabel("TextMesh", field, {}, 360, 40);
  // Only the label's object is switched off; InputName sits on the field object, so its copying
  // goes on.
  input->label->gameObject()->SetActive(false);
  field->AddComponent<UIInputCheckIllegal>();
  // The message goes to the field object, where the UIInputCheckIllegal added above receives it.
  input->onChange.Add(field, "CheckIllegal");
  dialog->inputName = input;
  shell::MakeButton("OkButton", popup->gameObject(), {90, -120, 0}, "button_base", 120, 60, go, "SaveUserName");
  engine::GameObject* random =
      shell::MakeButton("RandomButton", popup->gameObject(), {-90, -120, 0}, "button_base", 120, 60, go, "ClickRandom");
  // Hidden until StartStep opens the player's first naming; the other openings hide it again.
  random->SetActive(false);
  dialog->randomObject = random;
  dialog->randomText = shell::MakeSizedLabel("Caption", random, {}, 360, 40);
  return dialog;
}

NameInputWindow* BuildPlayerNameInput(engine::GameObject* uiRoot) {
  NameInputWindow* player = BuildNameInput(uiRoot, "NameInputWindow", false, false);
  // Reaches only the settings objects that exist by now, so they must be built first.
  for (Setting* setting : engine::FindObjectsOfType<Setting>(true)) setting->nameInputWindow = player;
  return player;
}

}  // namespace cage
