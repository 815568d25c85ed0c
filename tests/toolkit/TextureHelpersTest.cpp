// Picture bytes to textures, the error-image test of two generations, and the lookup assets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/ImageCodec.h"
#include "engine/media/Texture2D.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "toolkit/texture/BasicExtensionMethod.h"
#include "toolkit/texture/ByteCustom.h"
#include "toolkit/texture/ExtensionMethod.h"
#include "toolkit/texture/ObjectPool.h"
#include "toolkit/texture/TextAsset.h"
#include "toolkit/texture/Texture.h"
#include "toolkit/texture/TextureCustom.h"

namespace {

using engine::FilterMode;
using engine::TextureFormat;
using Quillmarsh::Basic::Texture;

// Red is the pixel's byte offset cut to eight bits: pixel 0 gets 0, pixel 1 gets 4, and pixel 64,
// at offset 256, starts again at 0. Green and blue stay 0 and alpha is 255, so the picture is
// opaque and has a pattern that differs from a flat image.
std::vector<uint8_t> Picture(int w, int h, bool jpeg = false) {
  engine::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 0)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = static_cast<uint8_t>(i), image.rgba[i + 3] = 255;
  return jpeg ? engine::ImageCodec::EncodeJpeg(image) : engine::ImageCodec::EncodePng(image);
}

// The characters go over without a terminating zero, so the length is that of the text.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Encoded pictures contain zero bytes. The iterator pair keeps them, where a string built from a
// plain char pointer would end at the first one.
std::shared_ptr<engine::TextAsset> PictureAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
  return std::make_shared<engine::TextAsset>(name, std::string(bytes.begin(), bytes.end()));
}

class Textures : public testsupport::EngineTest {};

TEST_F(Textures, PictureBytesBecomeTexturesOfTheirOwnSize) {
  // No bytes at all give a null texture, while bytes that are present but no picture give the
  // error image tested below. The vector type is spelled out because the same method also accepts
  // an asset.
  EXPECT_EQ(Texture::BytesToTexture2D(std::vector<uint8_t>{}, FilterMode::Bilinear), nullptr);
  auto png = Texture::BytesToTexture2D(Picture(64, 32), FilterMode::Point);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 64);
  EXPECT_EQ(png->height(), 32);
  EXPECT_EQ(png->filterMode, FilterMode::Point);
  EXPECT_EQ(png->format(), TextureFormat::RGBA32);
  EXPECT_EQ(png->mipmapCount(), 1);

  // This route takes neither format nor filter, so the checks below pin its own choices, which
  // differ from the RGBA32 result above.
  auto jpeg = Quill::ByteCustom::ToTexture2D(Picture(20, 10, true));
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->width(), 20);
  EXPECT_EQ(jpeg->format(), TextureFormat::ARGB32);
  EXPECT_EQ(jpeg->filterMode, FilterMode::Trilinear);

  const auto asset = PictureAsset("help_1", Picture(16, 8));
  // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
  // would have four different types and could not share one braced list.
  for (auto fromAsset :
       {+[](const Texture::Asset& a) { return Texture::ToTexture2D(a, FilterMode::Bilinear); },
        +[](const Texture::Asset& a) { return Texture::TextAssetToTexture2D(a, FilterMode::Bilinear); },
        +[](const Texture::Asset& a) { return Texture::BytesToTexture2D(a, FilterMode::Bilinear); },
        +[](const Texture::Asset& a) { return Quill::TextureCustom::ToTexture2D(a, FilterMode::Bilinear); }}) {
    auto texture = fromAsset(asset);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    // A null asset has to come back as a null texture on all four routes, not as the error image.
    EXPECT_EQ(fromAsset(nullptr), nullptr);
  }
  // A format given by the caller wins over the one the method picks by itself.
  EXPECT_EQ(Texture::ToTexture2D(asset, TextureFormat::RGB24, FilterMode::Point)->format(), TextureFormat::RGB24);
}

TEST_F(Textures, BytesThatAreNoPictureLeaveTheErrorImageWhichIsRecognised) {
  // A web page delivered in place of a picture is the typical case: loading yields a texture of 8
  // × 8, not null, so a caller can't detect the failure with a null check.
  auto bogus = Quill::TextureCustom::BytesToTexture2D(Bytes("<html><body>404</body></html>"), FilterMode::Bilinear);
  ASSERT_NE(bogus, nullptr);
  EXPECT_EQ(bogus->width(), 8);
  EXPECT_EQ(bogus->height(), 8);
  EXPECT_TRUE(Quillmarsh::Basic::ExtensionMethod::isBogus(bogus.get()));
  EXPECT_TRUE(Quill::ExtensionMethod::isBogus(bogus.get()));
  // This picture has the error image's exact size, so a test that looked at width and height alone
  // would wrongly report it.
  EXPECT_FALSE(Quill::ExtensionMethod::isBogus(Texture::BytesToTexture2D(Picture(8, 8), FilterMode::Point).get()));
  // A missing texture counts as bogus here, whereas `matchesCurrentErrorImage` answers false for
  // null.
  EXPECT_TRUE(Quill::ExtensionMethod::isBogus(nullptr));

  // The reference is the 122-byte 8-bit RGB encoding of an 8 × 8 picture, and what asPNGDeclaration prints.
  const auto reference = toolkit::texture::ErrorImagePng();
  // The size is asserted, not just expected, because the fixed indexes below would read past the
  // end of a shorter array.
  ASSERT_EQ(reference.size(), 122u);
  // Width and height are big-endian four-byte numbers starting at bytes 16 and 20, so bytes 19 and
  // 23 are their lowest bytes and hold the whole value for a size as small as 8.
  EXPECT_EQ(reference[19], 8);  // width
  EXPECT_EQ(reference[23], 8);  // height
  EXPECT_EQ(reference[24], 8);  // bits per sample
  EXPECT_EQ(reference[25], 2);  // RGB
  std::string declaration = "new byte[] {";
  // A comma follows every byte, the last one included: two bytes 137 and 80 would print as "new
  // byte[] {137,80,};".
  for (uint8_t b : reference) declaration += std::to_string(b) + ",";
  EXPECT_EQ(Quill::ExtensionMethod::asPNGDeclaration(*bogus), declaration + "};");
}

TEST_F(Textures, EquivalentComparesLengthThenEveryByte) {
  // `b` differs from `a` in the last byte only and `shorter` is a prefix of `a`, so a comparison
  // that stopped early or ignored the lengths would be caught.
  const std::vector<uint8_t> a{1, 2, 3}, b{1, 2, 4}, shorter{1, 2}, empty;
  EXPECT_TRUE(Quill::ExtensionMethod::Equivalent(a, std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(Quill::ExtensionMethod::Equivalent(a, b));
  EXPECT_FALSE(Quill::ExtensionMethod::Equivalent(a, shorter));
  EXPECT_TRUE(Quill::ExtensionMethod::Equivalent(empty, empty));
}

// Replaces the network with scripted replies. The transport and the sample page's address are
// static settings that outlive a test, so the destructor has to put both back.
class ErrorImageSample : public testsupport::EngineTest {
 protected:
  static constexpr const char* kPage = "https://errors.test/page";
  ErrorImageSample() {
    // The `transport` member is already built here: member initialisers run before the
    // constructor's body, although the member is declared further down.
    engine::WebRequest::SetTransport(transport);
    toolkit::texture::ErrorImageSampling::url = kPage;
  }
  ~ErrorImageSample() override {
    engine::WebRequest::ResetSettings();
    toolkit::texture::ErrorImageSampling::url = "https://www.example.com/";
  }
  std::shared_ptr<engine::net::ScriptedTransport> transport = std::make_shared<engine::net::ScriptedTransport>();
};

TEST_F(ErrorImageSample, TheFirstComparisonFetchesTheSampleOncePerGeneration) {
  using Old = Quillmarsh::Basic::ExtensionMethod;
  using Middle = Quill::ExtensionMethod;
  transport->Script(kPage, engine::net::ScriptedTransport::Reply::Text("<html><body>hello</body></html>"));
  auto bogus = Texture::BytesToTexture2D(Bytes("not a picture"), FilterMode::Bilinear);
  auto picture = Texture::BytesToTexture2D(Picture(8, 8), FilterMode::Bilinear);

  // A null texture is answered without taking a sample, so the flag stays down and the real
  // comparison below is still the first.
  EXPECT_FALSE(Middle::matchesCurrentErrorImage(nullptr));
  EXPECT_FALSE(Middle::ready);
  // With no sample yet, this call fetches the page, turns it into a texture and then compares.
  // That is why the flag is up right afterwards.
  EXPECT_TRUE(Middle::matchesCurrentErrorImage(bogus.get()));
  EXPECT_TRUE(Middle::ready);
  // The two generations keep separate flags and samples, so preparing one leaves the other
  // unprepared.
  EXPECT_FALSE(Old::ready);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "TextureBogusExtensions matchesCurrentErrorImage was called before"),
            1);
  EXPECT_EQ(
      log.Count(engine::LogType::Log, "obtaining an example bogus texture by trying to load an HTML page as a texture"),
      1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "bogusTexture ,8,8,Bilinear,1,Repeat,0"), 1);
  // The picture has the sample's size and filter, so its content must make the difference.
  EXPECT_FALSE(Middle::matchesCurrentErrorImage(picture.get()));
  EXPECT_EQ(transport->requests().size(), 1u);  // fetched once
}

TEST_F(ErrorImageSample, AFailedFetchLeavesAnEmptySampleAndTheFlagDown) {
  using Old = Quillmarsh::Basic::ExtensionMethod;
  transport->Script(kPage, engine::net::ScriptedTransport::Reply::TransportError("could not resolve host"));
  Old::Init();
  EXPECT_FALSE(Old::ready);
  ASSERT_NE(Old::bogusTexture, nullptr);
  // The failed sample is a texture 1 pixel wide, not null. It can't equal the 8 × 8 error image,
  // which is why the comparison below is false.
  EXPECT_EQ(Old::bogusTexture->width(), 1);
  auto bogus = Texture::BytesToTexture2D(Bytes("not a picture"), FilterMode::Bilinear);
  transport->Script(kPage, engine::net::ScriptedTransport::Reply::Never());
  // The scripted reply never arrives, so the wait would last for the full limit. The limit is
  // static and has to be set back after the call.
  toolkit::texture::ErrorImageSampling::limit = std::chrono::milliseconds(20);
  EXPECT_FALSE(Old::matchesCurrentErrorImage(bogus.get()));  // tried again, gave up at the limit
  toolkit::texture::ErrorImageSampling::limit = std::chrono::seconds(10);
  EXPECT_FALSE(Old::ready);
  // Giving up must also end the transfer, otherwise it would stay alive beyond the test.
  EXPECT_EQ(transport->liveTransfers(), 0);
}

TEST_F(Textures, LookupAssetsHandOutTexturesByName) {
  Quill::ObjectPool pool("Pool");
  auto texture = std::make_shared<engine::Texture2D>(4, 4, TextureFormat::RGBA32, true, "icon");
  // The order matters: a null entry comes first, then an asset of the right name but the wrong
  // type, then two textures of the same name. The search has to pass over the first two and stop
  // at the first texture.
  pool.asset = {nullptr, std::make_shared<engine::TextAsset>("icon", "a sound, say"), texture,
                std::make_shared<engine::Texture2D>(2, 2, TextureFormat::RGBA32, true, "icon")};
  EXPECT_EQ(pool.GetTexture2D("icon"), texture);
  // Names are matched with their case.
  EXPECT_EQ(pool.GetTexture2D("Icon"), nullptr);

  Quill::TextAsset pages("Pages");
  pages.asset = {nullptr, PictureAsset("page1", Picture(12, 6)), PictureAsset("page1", Picture(2, 2))};
  auto first = pages.GetTexture2D("page1");
  auto second = pages.GetTexture2D("page1");
  ASSERT_NE(first, nullptr);
  // Every lookup here decodes the bytes anew and returns a separate texture, unlike the pool
  // above, which hands out the stored object. A caller that needs the picture repeatedly should
  // keep the result.
  EXPECT_NE(first, second);
  // Of two entries with the same name the first one wins: 12 wide, not 2.
  EXPECT_EQ(first->width(), 12);
  EXPECT_EQ(first->filterMode, FilterMode::Trilinear);
  EXPECT_EQ(pages.GetTexture2D("page2"), nullptr);
}

}  // namespace
