/*
 * Shrinks a screen picture and either stores it as the new reference or compares it with the
 * stored one, as an environment variable decides on each call. When comparing, the shrunken
 * picture goes to the temporary directory before any check and is removed only on a match, so a
 * failure leaves it to look at. Alpha takes no part in the comparison.
 */
#include "tests/render/ReferencePicture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "render/ScreenShot.h"

namespace rendertest {
namespace {

// Changing this changes the size of each shot, so the stored references would have to be
// rewritten.
constexpr int kShrink = 4;
constexpr int kPixelTolerance = 24;
// A fraction, not a percentage: of 10,000 pixels, 50 may differ and 51 fail.
constexpr double kDifferingShare = 0.005;
// Catches a faint change spread over the whole picture: a shift of 2 in every channel counts no
// pixel as differing, yet its mean of 2 fails.
constexpr double kMeanDifference = 1.5;

// The path is relative, so the tests must run from the directory that holds tests/.
std::filesystem::path ReferenceFile(const std::string& name) {
  return std::filesystem::path("tests/render/pictures") / (name + ".png");
}

bool AcceptingPictures() {
  // Only the exact value 1 rewrites references; unset or anything else compares.
  const char* accept = std::getenv("HAMSTER_ACCEPT_PICTURES");
  return accept != nullptr && std::string(accept) == "1";
}

}  // namespace

::testing::AssertionResult MatchesReference(const engine::Image& screen, const std::string& name) {
  const engine::Image shot = render::Shrink(screen, kShrink);
  const std::filesystem::path reference = ReferenceFile(name);
  std::string error;
  if (AcceptingPictures()) {
    std::filesystem::create_directories(reference.parent_path());
    if (!render::WritePng(shot, reference.string(), 1, error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess() << "rewrote " << reference;
  }
  // The open is not checked: a missing file yields no bytes, and the decode result is what gets
  // tested.
  std::ifstream in(reference, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto expected = engine::ImageCodec::Decode(bytes, error);
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
  render::WritePng(shot, actual.string(), 1, error);
  if (!expected) {
    return ::testing::AssertionFailure() << "no reference picture " << reference << " (" << error
                                         << "); HAMSTER_ACCEPT_PICTURES=1 writes it; this run's picture is " << actual;
  }
  // The loop below uses one index for both pictures, so their sizes must agree first.
  if (expected->width != shot.width || expected->height != shot.height) {
    return ::testing::AssertionFailure() << reference << " is " << expected->width << " x " << expected->height
                                         << ", the picture " << shot.width << " x " << shot.height;
  }
  size_t differing = 0;
  double total = 0;
  const size_t pixels = shot.rgba.size() / 4;
  for (size_t i = 0; i < pixels; ++i) {
    // A pixel off by 30 in red alone counts once as differing and adds 30 to the total.
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int d = std::abs(static_cast<int>(shot.rgba[i * 4 + c]) - static_cast<int>(expected->rgba[i * 4 + c]));
      worst = std::max(worst, d);
      total += d;
    }
    if (worst > kPixelTolerance) ++differing;
  }
  const double share = static_cast<double>(differing) / static_cast<double>(pixels);
  const double mean = total / static_cast<double>(pixels * 3);
  if (share <= kDifferingShare && mean <= kMeanDifference) {
    std::filesystem::remove(actual);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << name << ": " << share * 100 << " % of the pixels differ, mean difference "
                                       << mean << "; this run's picture is " << actual
                                       << " (HAMSTER_ACCEPT_PICTURES=1 accepts a deliberate change)";
}

}  // namespace rendertest
