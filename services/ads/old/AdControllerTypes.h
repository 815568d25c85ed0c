#pragma once
// The older ad slots' small types: the five ad types, each type's own numbering of its networks
// (value = the judged network − 1), the classes over all types, and a screen rectangle. The slot
// (AdController) names them as its own members.

#include <cstdint>
#include <string>

namespace Quill::Android::Ad::adtypes {

enum class AdType : int32_t { Icon = 0, Banner = 1, Rectangle = 2, Interstitial = 3, Dialog = 4 };

enum class Icon : int32_t { Nend = 0, Aster = 1, GameFeat = 2, DirectTap = 3 };
enum class Banner : int32_t { Mediation = 0, Nend = 1, InMobi = 2 };
enum class Rectangle : int32_t {};
enum class Interstitial : int32_t {
  AdMob = 0,
  GameFeat = 1,
  Nend = 2,
  Quillmarsh = 3,
  AppliPromotion = 4,
  Mediation = 5,
  iMobile = 6,
  Zucks = 7,
  AdGeneration = 8,
};
enum class Dialog : int32_t { AdMob = 0, Nend = 1 };

enum class Company : int32_t {
  None = 0,
  Mediation = 1,
  AdMob = 2,
  Nend = 3,
  Aster = 4,
  GameFeat = 5,
  DirectTap = 6,
  Quillmarsh = 7,
  AppliPromotion = 8,
  InMobi = 9,
  iMobile = 10,
  Zucks = 11,
  AdGeneration = 12,
};

// Screen pixels, origin at the top left.
struct Square {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

const char* AdTypeName(AdType type);
// The name of member `value` of the type's own network numbering; empty when it is no member.
std::string NetworkName(AdType type, int32_t value);

}  // namespace Quill::Android::Ad::adtypes
