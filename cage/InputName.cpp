/*
 * Keeps a visible label equal to the naming field's label, rewriting it only when the two differ.
 */
#include "cage/InputName.h"

void InputName::Update() {
  ui::Label* shown = textMesh.get();
  const ui::Label* field = uiLabel.get();
  if (shown == nullptr || field == nullptr || shown->text() == field->text()) return;
  shown->SetText(field->text());
}
