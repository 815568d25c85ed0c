#pragma once
// The first-throw reward of an older reward screen. It has no behaviour: rewards come from the
// present box and the result window.

#include "engine/Component.h"

class RewardFirstThrow : public engine::Component {};
