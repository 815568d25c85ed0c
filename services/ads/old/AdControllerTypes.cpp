/*
 * Turns an ad type and a network number into text by indexing constant name lists, with an empty
 * string for numbers outside them.
 */
#include "services/ads/old/AdControllerTypes.h"

#include <array>
#include <span>

namespace Quill::Android::Ad::adtypes {

namespace {

// The position is the number, so each list must keep the order of its enum in the header:
// Banner::InMobi is 2 and reads kBanner[2].
constexpr std::array<const char*, 4> kIcon = {"Nend", "Aster", "GameFeat", "DirectTap"};
constexpr std::array<const char*, 3> kBanner = {"Mediation", "Nend", "InMobi"};
constexpr std::array<const char*, 9> kInterstitial = {"AdMob",     "GameFeat", "Nend",  "Quillmarsh",  "AppliPromotion",
                                                      "Mediation", "iMobile",  "Zucks", "AdGeneration"};
constexpr std::array<const char*, 2> kDialog = {"AdMob", "Nend"};

std::span<const char* const> Members(AdType type) {
  switch (type) {
    case AdType::Icon: return kIcon;
    case AdType::Banner: return kBanner;
    case AdType::Interstitial: return kInterstitial;
    case AdType::Dialog: return kDialog;
    // No networks here: the case leaves the switch and gets the empty span.
    case AdType::Rectangle: break;
  }
  return {};
}

}  // namespace

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Icon: return "Icon";
    case AdType::Banner: return "Banner";
    case AdType::Rectangle: return "Rectangle";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Dialog: return "Dialog";
  }
  return "";
}

std::string NetworkName(AdType type, int32_t value) {
  const std::span<const char* const> members = Members(type);
  // A judged network of 0, less 1, is -1 and gives an empty name, as does every value for
  // Rectangle.
  if (value < 0 || static_cast<size_t>(value) >= members.size()) return "";
  return members[static_cast<size_t>(value)];
}

}  // namespace Quill::Android::Ad::adtypes
