#pragma once
// The older ad layer's network settings, set in the scene on the ad manager: the ids each
// network's ad objects send with their "load". Every text is empty until the scene sets it.

#include <cstdint>
#include <string>

namespace Quill::Android::Ad {

struct AdInfomation {
  struct UnitId {
    std::string adUnitId;
  };

  struct Mediation {
    UnitId banner;
    UnitId interstitial;
  } mediation;

  struct AdMob {
    enum class Size { Banner = 0, MediumRectangle = 1, FullBanner = 2, Leaderboad = 3, SmartBanner = 4 };
    struct DialogUnit {
      std::string adUnitId;
      Size size = Size::MediumRectangle;
    };
    UnitId interstitial;
    DialogUnit dialog;
  } adMob;

  struct Nend {
    struct Spot {
      std::string apiKey;
      int32_t spotID = 0;
    };
    Spot banner, interstitial, icon, dialog;
  } nend;

  struct Aster {
    struct IconUnit {
      std::string mediaCode;
    } icon;
  } aster;

  struct GameFeat {
    struct IconUnit {
      int32_t span = 30;
    };
    std::string androidManifest;  // carried, read by nothing
    std::string siteId;           // carried, read by nothing
    IconUnit icon;
  } gameFeat;

  struct DirectTap {
    struct IconUnit {
      std::string appCode;
    } icon;
  } directTap;

  struct AppliPromotion {
    struct InterstitialUnit {
      std::string androidAppKey;  // carried, read by nothing
    } interstitial;
  } appliPromotion;

  struct InMobi {
    struct BannerUnit {
      std::string appId;
    } banner;
  } inMobi;

  struct IMobile {
    struct InterstitialUnit {
      std::string publisherID, mediaId, spotId;
    } interstitial;
  } imobile;

  struct Zucks {
    struct InterstitialUnit {
      std::string mediaId;
    } interstitial;
  } zucks;
};

}  // namespace Quill::Android::Ad
