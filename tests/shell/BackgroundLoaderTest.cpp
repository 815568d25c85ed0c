/*
 * Stores small PNG pictures under numbered asset paths and has a loader put them on a renderer by
 * number. A number reaches the loader through its init flag, read on the next frame, or through a
 * direct Set call. Either way the picture lands on a material copied from a shared template, and
 * the object is hidden when no picture can be had.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/Renderer.h"
#include "shell/BackgroundLoader.h"
#include "shell/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

// A picture asset of the given size, stored as PNG bytes.
void RegisterPicture(const std::string& path, int width, int height) {
  engine::Image image;
  image.width = width;
  image.height = height;
  // Four bytes a pixel, so 64 by 32 takes 8192 bytes. The encoder is given a buffer that matches
  // the size.
  image.rgba.assign(static_cast<size_t>(width * height * 4), 200);
  const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(image);
  // The string is built from a pair of iterators, so zero bytes inside the PNG do not cut it
  // short.
  engine::Assets::Register(path, std::make_shared<engine::TextAsset>(path, std::string(png.begin(), png.end())));
}

class BackgroundLoaderTest : public testsupport::EngineTest {
 protected:
  BackgroundLoaderTest() {
    // Number 2 is left out on purpose: it is the missing picture of the tests below.
    RegisterPicture("Background/bg1", 64, 32);
    RegisterPicture("Background/bg3", 8, 8);
    template_ = std::make_shared<engine::Material>();
    template_->name = "Background";
    go = engine::GameObject::Create("BG");
    renderer = go->AddComponent<engine::Renderer>();
    loader = go->AddComponent<BackgroundLoader>();
    // The path is this prefix with the number behind it, so bgNo 1 gives "Background/bg1".
    loader->bgName = "Background/bg";
    loader->material = template_;
  }
  engine::MaterialRef template_;
  engine::GameObject* go = nullptr;
  engine::Renderer* renderer = nullptr;
  BackgroundLoader* loader = nullptr;
};

TEST_F(BackgroundLoaderTest, TheNumberedPictureGoesOnACopyOfTheTemplateMaterial) {
  loader->init = true;
  loader->bgNo = 1;
  Step();
  EXPECT_FALSE(loader->init);
  ASSERT_TRUE(loader->texture);
  EXPECT_EQ(loader->texture->width(), 64);
  EXPECT_EQ(loader->texture->height(), 32);
  EXPECT_EQ(loader->texture->filterMode, engine::FilterMode::Bilinear);
  ASSERT_TRUE(renderer->sharedMaterial);
  // The template must stay without a picture, since writing to it would change whatever else
  // shares it.
  EXPECT_NE(renderer->sharedMaterial, template_);
  EXPECT_EQ(renderer->sharedMaterial->name, "Background");
  EXPECT_EQ(renderer->sharedMaterial->mainTexture, "Background/bg1");
  EXPECT_TRUE(template_->mainTexture.empty());
  EXPECT_TRUE(go->activeSelf());

  // The next picture replaces the previous one, which leaves the cache.
  loader->Set(3);
  EXPECT_EQ(loader->texture->width(), 8);
  EXPECT_EQ(renderer->sharedMaterial->mainTexture, "Background/bg3");
  EXPECT_EQ(Resources::Cache().count("Background/bg1"), 0u);
}

TEST_F(BackgroundLoaderTest, AMissingPictureHidesTheObjectWithThePreviousTextureGone) {
  loader->Set(1);
  // Holding the old material lets the test see that its picture was taken off it and not just that
  // the loader let go.
  const engine::MaterialRef shown = renderer->sharedMaterial;
  loader->Set(2);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(loader->texture);
  EXPECT_FALSE(loader->bytes);
  EXPECT_TRUE(shown->mainTexture.empty());

  // Hiding is not final: the next picture that loads shows the object again.
  loader->Set(1);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(loader->texture->width(), 64);
}

TEST_F(BackgroundLoaderTest, DuringASceneChangeOnlyCachedPicturesLoad) {
  // bg1 is registered but not yet cached, so with loading stopped it counts as missing and the
  // renderer gets no material.
  Resources::LoadStop = true;
  loader->Set(1);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(renderer->sharedMaterial);
}

}  // namespace
