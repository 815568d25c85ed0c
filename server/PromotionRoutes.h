#pragma once
// The maker's image host for the more-apps icon: ten promotion entries, each a link text and an
// icon picture:
//   /Icon/Icon_<n>/url.txt   the store link of the promoted app (text)
//   /Icon/Icon_<n>/icon.png  its icon, 114 × 114 (PNG)
// for n from 1 to 10.

#include "server/RouteTable.h"

namespace server {

class PromotionRoutes {
 public:
  static void Add(RouteTable& routes);
};

}  // namespace server
