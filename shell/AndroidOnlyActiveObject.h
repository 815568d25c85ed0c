#pragma once
// Marks an object the scenes show on Android phones only. The desktop platform plays as an
// Android phone, so the object keeps the state its scene gave it and the component does nothing.

#include "engine/Component.h"

class AndroidOnlyActiveObject : public engine::Component {};
