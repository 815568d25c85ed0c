#pragma once
// A developer's check that the project's scenes came through version control: an empty component
// whose first-frame and per-frame steps do nothing. It keeps the engine's own empty steps, so it
// never joins the frame's lists.

#include "engine/Component.h"

class GitTest : public engine::Component {};
