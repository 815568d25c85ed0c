#pragma once
// Marks an object that exists on Android phones only. The desktop platform plays as an Android
// phone, so the object stays and the component does nothing.

#include "engine/Component.h"

class AndroidOnlyObject : public engine::Component {};
