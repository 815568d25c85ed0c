#pragma once
// A reward box of an older reward screen. It has no behaviour: rewards come from the present box
// and the result window.

#include "engine/Component.h"

class RewardBox : public engine::Component {};
