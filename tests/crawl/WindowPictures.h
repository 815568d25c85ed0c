#pragma once
// Pictures of the windows a crawl visits, when HAMSTER_CRAWL_PICTURES names a folder: each window
// is drawn as the screen shows it just after the tap that opened it and written there as
// <area>-<n>-<window>.png (n counts the area's windows; the window's path with every character
// other than a letter or digit as '_'), so a misplaced or covered widget can be seen:
//   HAMSTER_CRAWL_PICTURES=/tmp/crawl ctest --preset dev -R Crawl
// Without the variable the crawl draws nothing.

#include <functional>

#include "tests/crawl/Crawler.h"

namespace crawl {

// The crawl's window hook that saves the pictures; empty when the variable is not set.
std::function<void(const VisitedWindow&)> WindowPicturesFromEnvironment();

}  // namespace crawl
