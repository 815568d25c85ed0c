/*
 * Joins prefix, kind and suffix into a sprite name: "ad_cat", 3 and "_5" give "ad_cat3_5".
 */
#include "services/promotion/ChangeCat.h"

#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "services/ads/old/AdManager.h"
#include "services/promotion/CatIconAnimation.h"

void ChangeCat::Start() {
  catnum = engine::Random::Range(1, 6);
  // Without an ad slot the icon goes off. Since it switches off its own object, its Update stops
  // too, and nothing here switches it back on.
  const bool shown = ad && Quill::Android::Ad::AdManager::AdEnabled(ad->adSetting) && !VisitManager::VisitMode;
  spriteName = CatIconAnimation::Prefix(hamster);
  gameObject()->SetActive(shown);
}

void ChangeCat::Update() {
  const std::string suffix = CatIconAnimation::Step(timer, engine::Time::deltaTime());
  if (cat) cat->SetSpriteName(spriteName + std::to_string(catnum) + suffix);
}
