/*
 * Sends small generated images through the encoders and back through the decoder, all in memory.
 * PNG must return the same bytes, while JPEG is lossy and is held only to its size. Failures show
 * as an empty result.
 */
#include <gtest/gtest.h>

#include "engine/media/ImageCodec.h"

namespace {

engine::Image Checker(int w, int h) {
  engine::Image image{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t v = ((x + y) % 2) ? 255 : 0;
      // Red forms the checker while green and blue grow with x and y, so swapped axes or channels
      // would show. The cast wraps beyond x = 6: 7 * 40 = 280 becomes 24.
      image.rgba.insert(image.rgba.end(), {v, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 255});
    }
  }
  return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
  const engine::Image image = Checker(5, 3);
  const auto png = engine::ImageCodec::EncodePng(image);
  ASSERT_FALSE(png.empty());
  // A PNG signature has the letters PNG from its second byte on.
  EXPECT_EQ(png[1], 'P');
  int w = 0, h = 0;
  ASSERT_TRUE(engine::ImageCodec::ReadSize(png, w, h));
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  std::string error;
  auto back = engine::ImageCodec::Decode(png, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->rgba, image.rgba);
}

TEST(ImageCodec, JpegDecodesToItsSize) {
  const auto jpeg = engine::ImageCodec::EncodeJpeg(Checker(16, 8));
  ASSERT_GT(jpeg.size(), 2u);
  // JPEG data opens with the marker FF D8.
  EXPECT_EQ(jpeg[0], 0xFF);
  std::string error;
  auto back = engine::ImageCodec::Decode(jpeg, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 16);
  EXPECT_EQ(back->height, 8);
}

TEST(ImageCodec, BadBytesAndBadImagesAreCleanFailures) {
  std::string error;
  const std::vector<uint8_t> junk = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_FALSE(engine::ImageCodec::Decode(junk, error));
  EXPECT_FALSE(error.empty());
  auto png = engine::ImageCodec::EncodePng(Checker(4, 4));
  png.resize(png.size() / 2);  // a cut download
  error.clear();
  EXPECT_FALSE(engine::ImageCodec::Decode(png, error));
  EXPECT_FALSE(engine::ImageCodec::Decode({}, error));
  // A 2 by 2 image needs 2 * 2 * 4 = 16 bytes, so three are refused.
  EXPECT_TRUE(engine::ImageCodec::EncodePng(engine::Image{2, 2, {1, 2, 3}}).empty());
}

}  // namespace
