#include "cage/NameInputWindow.h"

#include "engine/Prefs.h"
#include "playerdata/SaveData.h"

bool NameInputWindow::AlreadyNameInputFlag() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr && !data->userName.empty() && engine::Prefs::GetInt(AlreadyNameInputFlagKey, 0) == 0) {
    engine::Prefs::SetInt(AlreadyNameInputFlagKey, 1);
  }
  return engine::Prefs::GetInt(AlreadyNameInputFlagKey, 0) == 1;
}

void NameInputWindow::Open() {
  const SaveData::Data* data = SaveData::LiveData();
  if (nameInput && data != nullptr) nameInput->SetValue(data->userName);
  if (window) window->Open();
}

const engine::MessageTable& NameInputWindow::Messages() const {
  static const engine::MessageTable table({{"Open", &NameInputWindow::Open}}, Component::Messages());
  return table;
}
