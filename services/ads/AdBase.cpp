/*
 * Calls the adapter's own BannerShow or BannerLoad, as loadbanner says.
 */
#include "services/ads/AdBase.h"

void AdBase::BannerLoadShow() {
  if (loadbanner) {
    BannerShow();
  } else {
    BannerLoad();
  }
}
