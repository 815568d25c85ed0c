// Textures: decoding into them, the error image for bytes that are no picture, and encoding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/ImageCodec.h"
#include "engine/media/Texture2D.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Texture2D;
using engine::TextureFormat;

TEST(Texture2D, LoadingTakesThePicturesSizeAndPixels) {
  // Four bytes per pixel: index 0 is the first pixel's red and index 3 its alpha. The other pixels
  // stay fully transparent, so the comparison also covers alpha.
  engine::Image image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
  image.rgba[0] = 200;
  image.rgba[3] = 255;
  // Starts at another size to show that loading replaces the texture's dimensions.
  Texture2D texture(1, 1, TextureFormat::RGBA32, false);
  EXPECT_TRUE(texture.LoadImage(engine::ImageCodec::EncodePng(image)));
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.pixels().rgba, image.rgba);
  std::string error;
  auto back = engine::ImageCodec::Decode(texture.EncodeToPNG(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->rgba, image.rgba);
  EXPECT_FALSE(texture.LoadImage({}));  // nothing to load: unchanged
  EXPECT_EQ(texture.width(), 3);
}

TEST(Texture2D, BytesThatAreNoPictureLeaveTheEightByEightErrorImage) {
  const std::string html = "<html></html>";
  Texture2D texture(64, 64);
  // Unlike empty input, which leaves the texture alone, undecodable bytes replace its size, format
  // and pixels.
  EXPECT_FALSE(texture.LoadImage(std::vector<uint8_t>(html.begin(), html.end())));
  EXPECT_EQ(texture.width(), 8);
  EXPECT_EQ(texture.height(), 8);
  EXPECT_EQ(texture.format(), TextureFormat::RGB24);
  EXPECT_EQ(texture.pixels().rgba, Texture2D::ErrorImage().rgba);
  const auto png = texture.EncodeToPNG();
  // Byte 25 is the colour type in the PNG header: 8 bytes of signature, 4 of length, 4 of chunk
  // type, 8 of width and height and 1 of bit depth come before it.
  ASSERT_GT(png.size(), 25u);
  EXPECT_EQ(png[25], 2);  // written as 8-bit RGB
}

TEST(Texture2D, SidesAreKeptWithinTheCodecsLimits) {
  testsupport::LogCapture log;
  // Each side is clamped separately, 0 up to 1 and the other down to the limit, with one warning
  // apiece.
  Texture2D texture(0, engine::ImageCodec::kMaxSide + 1);
  EXPECT_EQ(texture.width(), 1);
  EXPECT_EQ(texture.height(), engine::ImageCodec::kMaxSide);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Texture2D:"), 2);
  // The longer side decides: halving 256 down to 1 gives 9 levels, where 64 alone would give 7.
  EXPECT_EQ(Texture2D(256, 64).mipmapCount(), 9);
}

}  // namespace
