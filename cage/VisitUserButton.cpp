/*
 * Fills one visit entry's hamster icon and bed picture at start; a tap stores the shown name and
 * asks the shared manager to load that user's cage.
 */
#include "cage/VisitUserButton.h"

#include "cage/CatManager.h"
#include "cage/VisitManager.h"
#include "shops/BuyDiamondWindow.h"

void VisitUserButton::Start() {
  if (cat) {
    cat->iconFlag = true;
    cat->ChangeAtlas(catId, 0);
  }
  if (bed) BuyDiamondWindow::SetSpriteName(*bed, BuyDiamondWindow::Category::Bed, bedId, false);
}

void VisitUserButton::OnClick() {
  VisitManager::FriendName = userName ? userName->text() : std::string();
  VisitManager* manager = visitManager.get();
  if (manager == nullptr || manager->visitLoad) return;
  // Raised before the load begins, so further taps stop at the check above while it stays true.
  manager->visitLoad = true;
  manager->LoadUserOuchiInfo(userId);
}

const engine::MessageTable& VisitUserButton::Messages() const {
  static const engine::MessageTable table({{"OnClick", &VisitUserButton::OnClick}}, Component::Messages());
  return table;
}
