#pragma once
// The windows of the scene "Cage" that are built in files of their own.

#include <string>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"

class CageManager;
class Header;
namespace ui {
class Label;
}

namespace cage {

// The bottom bars of the cage and the dress-up view hold three buttons side by side: narrower than
// the scenes' other buttons, so that they fit the view's width.
inline constexpr int kBarButtonWidth = 100;

// The cage help book (care and breeding topics, opened on a first visit and from the menu) and
// the dress-up help book of the playground.
void BuildHelpBooks(engine::GameObject* uiRoot, CageManager* cage);

// The status window of a held list icon, with its rename button, its farewell confirmation and the
// farewell scene of a baby.
void BuildStatusWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera);

// The pair display of the hamster list, the breeding window and the breeding footer.
void BuildCouplingWindow(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera);

// The skill hamster's picture, its list and the skill unlock window.
void BuildSkillWindows(engine::GameObject* uiRoot, CageManager* cage, engine::Camera* camera);

// The records and trophies window, opened from the cage menu.
void BuildRecordWindow(engine::GameObject* uiRoot, CageManager* cage);

// The playground's dressable animated hamsters, one per dressable kind.
void BuildPlayground(engine::GameObject* cage, CageManager* cageManager, engine::Camera* camera);

// The dress part pictures of a dressable hamster picture, one set of each type.
void DressParts(engine::GameObject* parent);

// The dress-up window (also the header's), the playground's buttons and the dress-up tutorial's
// pointer and text box.
void BuildDressUpWindow(engine::GameObject* uiRoot, CageManager* cage, Header& header);

// A tutorial's text box under `parent`, 200 above its centre and hidden until a step shows it: a
// frame `frameWidth` wide and the label the steps write into.
struct TutorialMessage {
  engine::GameObject* box = nullptr;
  ui::Label* label = nullptr;
};
TutorialMessage PlaceTutorialMessage(const std::string& name, engine::GameObject* parent, int frameWidth);

// The first-play and breeding tutorials' pointers, text box and first wallpaper, and the
// bindings that move their steps along.
void BuildTutorials(engine::GameObject* uiRoot, CageManager* cage, Header& header);

}  // namespace cage
