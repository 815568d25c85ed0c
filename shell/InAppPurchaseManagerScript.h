#pragma once
// The other store's purchase manager. It has no behaviour: purchases go through the app-wide
// manager and the purchase manager of the store the device reports.

#include "engine/Component.h"

class InAppPurchaseManagerScript : public engine::Component {};
