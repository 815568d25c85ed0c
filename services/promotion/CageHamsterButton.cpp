/*
 * Runs on an object apart from `dispObject`, as the prefab places it, so Update keeps going while
 * the button is hidden and can show it again.
 */
#include "services/promotion/CageHamsterButton.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "playerdata/DiamondShop.h"
#include "services/OutsideLink.h"
#include "services/promotion/CatIconAnimation.h"

void CageHamsterButton::Start() {
  // The upper bound is exclusive, so the kind is 1 to 5.
  catnum = engine::Random::Range(1, 6);
  spriteName = CatIconAnimation::Prefix(hamster);
}

void CageHamsterButton::Update() {
  // A hiding object counts only while its parents are active too; an unset one never hides the
  // button.
  const bool hidden = (isHideObject && isHideObject->activeInHierarchy()) ||
                      (isHideObject2 && isHideObject2->activeInHierarchy());
  const bool shown = DiamondShop::CheckDispCageHamsterButton() && !hidden;
  // SetActive is called only on a change, not every frame.
  if (dispObject && dispObject->activeSelf() != shown) dispObject->SetActive(shown);
  const std::string suffix = CatIconAnimation::Step(timer, engine::Time::deltaTime());
  if (cat) cat->SetSpriteName(spriteName + std::to_string(catnum) + suffix);
}

void CageHamsterButton::Click() { OutsideLink::Open(DiamondShop::CageHamsterButtonURL.Get(), "CageHamsterButton"); }

const engine::MessageTable& CageHamsterButton::Messages() const {
  static const engine::MessageTable table({{"Click", &CageHamsterButton::Click}}, Component::Messages());
  return table;
}
