#pragma once
// Whether scenes are being edited in the authoring tool rather than played: the platform runs as
// the editor. Several helper components act only then, others only while the game runs.

#include "engine/Application.h"

namespace Quill {

inline bool IsEditTime() { return engine::Application::isEditor(); }

}  // namespace Quill
