#pragma once
// The life video offer beside a scene's purchase window: while the window offers life-ups (and
// the server's offer is open), a video button sits under it; it opens the gauge window, whose
// watch button plays the rewarded video and whose gauge fills to a granted life-up.

class BuyDiamondWindow;
class VidoraButton;
namespace engine {
class GameObject;
}

namespace services {

VidoraButton* BuildLifeVideoButton(engine::GameObject* root, BuyDiamondWindow& purchase);

}  // namespace services
