/*
 * Switches a label between two texts by country code. The shared Country is put back to JP by a
 * world reset, so a change does not carry over.
 */
#include "toolkit/wimblet/WimbletLabelLocalization.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/wimblet/EditTime.h"

namespace Quill {
namespace {

const bool kCountryResetRegistered = [] {
  engine::World::AddStaticReset([] { WimbletLabelLocalization::Country = CountryCode::JP; });
  return true;
}();

}  // namespace

CountryCode WimbletLabelLocalization::Country = CountryCode::JP;

// The choice is stored even without a label; a code other than US or JP leaves the text as it is.
void WimbletLabelLocalization::Set(CountryCode value) {
  country = value;
  if (!label) return;
  if (value == CountryCode::US) {
    label->SetText(us);
  } else if (value == CountryCode::JP) {
    label->SetText(jp);
  }
}

void WimbletLabelLocalization::Awake() {
  (void)kCountryResetRegistered;
  if (IsEditTime() && !label) label = GetComponent<ui::Label>();
}

void WimbletLabelLocalization::OnEnable() {
  // This overwrites the component's own `country` with the shared one.
  if (!IsEditTime()) Set(Country);
}

}  // namespace Quill
