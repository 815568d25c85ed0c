/*
 * Paints ten icon pictures and builds ten store links while the routes are being registered, then
 * serves both from memory. Add walks the entry table, Icon draws and encodes each badge, and the
 * finished texts go into handlers that hold their own copies. A request therefore costs no drawing
 * and touches no shared state.
 */
#include "server/PromotionRoutes.h"

#include <string>

#include "engine/media/ImageCodec.h"

namespace server {
namespace {

struct PromotionEntry {
  const char* package;
  uint8_t r, g, b;  // the icon's colour
};

// The maker's other apps, each promoted by two entries.
constexpr PromotionEntry kEntries[] = {
    {"com.quillmarsh.burrowbell", 246, 178, 107},   {"com.quillmarsh.whiskerlane", 120, 186, 230},
    {"com.quillmarsh.seedpocket", 156, 204, 101},   {"com.quillmarsh.pawprintcafe", 240, 150, 170},
    {"com.quillmarsh.nibblenest", 200, 170, 230},   {"com.quillmarsh.burrowbell", 236, 160, 90},
    {"com.quillmarsh.whiskerlane", 100, 170, 220},  {"com.quillmarsh.seedpocket", 140, 190, 90},
    {"com.quillmarsh.pawprintcafe", 230, 130, 160}, {"com.quillmarsh.nibblenest", 185, 150, 220},
};

std::string Icon(const PromotionEntry& entry) {
  constexpr int side = 114;
  engine::Image image{side, side, std::vector<uint8_t>(side * side * 4)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // A round badge on a white ground.
      const int dx = x - side / 2, dy = y - side / 2;
      // The radius is 114 / 2 - 4 = 53, compared squared (2809) to stay in integers: the pixel
      // (57, 4) has dy = -53 and is still inside, (57, 3) is outside.
      const bool inside = dx * dx + dy * dy <= (side / 2 - 4) * (side / 2 - 4);
      uint8_t* p = &image.rgba[static_cast<size_t>(y * side + x) * 4];
      p[0] = inside ? entry.r : 255;
      p[1] = inside ? entry.g : 255;
      p[2] = inside ? entry.b : 255;
      p[3] = 255;
    }
  }
  const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(image);
  return {png.begin(), png.end()};
}

}  // namespace

void PromotionRoutes::Add(RouteTable& routes) {
  // Paths count from 1, the table from 0; a bound above the table's length would read past its
  // end.
  for (int n = 1; n <= 10; ++n) {
    const PromotionEntry& entry = kEntries[n - 1];
    const std::string folder = "/Icon/Icon_" + std::to_string(n);
    const std::string link = std::string("market://details?id=") + entry.package +
                             "&referrer=utm_source%3Dtuftmoor_icon" + std::to_string(n);
    // Captured by value, as link ends with this pass of the loop while the handler stays in the
    // table.
    routes.Add(folder + "/url.txt", [link](const Request&) { return Reply::Text(link); });
    const std::string picture = Icon(entry);
    routes.Add(folder + "/icon.png", [picture](const Request&) { return Reply::Text(picture, "image/png"); });
  }
}

}  // namespace server
