#pragma once
// The other store's event listener with the dialogs it would open. It has no behaviour: purchase
// results reach the app-wide manager through the purchase manager.

#include "engine/GameObject.h"
#include "engine/Ref.h"

class StoreKitEventListenerCustomized : public engine::Component {
 public:
  engine::Ref<engine::GameObject> purchaseMsgDialog;
  engine::Ref<engine::GameObject> shopDialog;
};
