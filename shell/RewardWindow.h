#pragma once
// The window of an older reward screen. It has no behaviour: rewards come from the present box
// and the result window.

#include "engine/Component.h"

class RewardWindow : public engine::Component {};
