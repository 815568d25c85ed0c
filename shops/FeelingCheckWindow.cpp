/*
 * Drives a notice window through messages sent by name: one opens it, one closes it, and one
 * passes the confirmation on to the furniture shop. An unset window or shop reference makes the
 * matching step do nothing.
 */
#include "shops/FeelingCheckWindow.h"

#include "cage/CatManager.h"
#include "shell/LocalizationCustom.h"
#include "shops/ShopWindow.h"

// These are defined here because the header only forward-declares ShopWindow, while this file sees
// the full type.
FeelingCheckWindow::FeelingCheckWindow() = default;
FeelingCheckWindow::FeelingCheckWindow(const FeelingCheckWindow&) = default;
FeelingCheckWindow::~FeelingCheckWindow() = default;

// The text is set again on every update, so it replaces whatever the shared message window showed
// before.
void FeelingCheckWindow::Update() {
  if (MessageWindow* window = messageWindow.get()) {
    window->SetText(LocalizationCustom::GetView("483", LocalizationCustom::LocalizeType::Normal));
  }
}

void FeelingCheckWindow::OpenWindow() {
  if (MessageWindow* window = messageWindow.get()) window->Open();
}

void FeelingCheckWindow::CloseWindow() {
  if (MessageWindow* window = messageWindow.get()) window->Close();
  // The count is cleared even when no window is set.
  CatManager::CheckHaveItemCount = 0;
}

void FeelingCheckWindow::SetTabOpen() {
  if (ShopWindow* shop = furnitureShopWindow.get()) shop->SetTabOpen();
}

const engine::MessageTable& FeelingCheckWindow::Messages() const {
  static const engine::MessageTable table({{"OpenWindow", &FeelingCheckWindow::OpenWindow},
                                           {"CloseWindow", &FeelingCheckWindow::CloseWindow},
                                           {"SetTabOpen", &FeelingCheckWindow::SetTabOpen}},
                                          Component::Messages());
  return table;
}
