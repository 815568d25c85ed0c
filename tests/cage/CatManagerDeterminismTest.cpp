// A cage of hamsters stepped for a minute: the same seed and frames give the same path.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/Random.h"
#include "tests/cage/CageBox.h"

namespace {

class CatDeterminismTest : public cagetest::CageBox {
 protected:
  // FNV-1a over every hamster's position, motion and frame name on every frame.
  uint64_t PathHash(uint32_t seed) {
    OpenScene();
    engine::Random::InitState(seed);
    std::vector<CatManager*> cats;
    for (int i = 0; i < 4; ++i) {
      cats.push_back(MakeHamster({static_cast<float>(i * 60 - 90), static_cast<float>(i * 40 - 60), 0},
                                 [i](CatManager& c) { c.scale(i == 3 ? 0.7f : 1.0f); }));
    }
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
      const auto* bytes = static_cast<const unsigned char*>(data);
      for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (int frame = 0; frame < 60 * 64; ++frame) {
      Frames(1);
      for (CatManager* cat : cats) {
        const engine::Vector3 p = cat->transform().localPosition();
        mix(&p, sizeof p);
        mix(&cat->motionType, sizeof cat->motionType);
        const std::string name = cat->catSprite->spriteName();
        mix(name.data(), name.size());
      }
    }
    for (CatManager* cat : cats) engine::GameObject::DestroyImmediate(cat->gameObject());
    return hash;
  }
};

TEST_F(CatDeterminismTest, SameSeedSamePath) {
  const uint64_t first = PathHash(11);
  EXPECT_EQ(PathHash(11), first);
  EXPECT_NE(PathHash(12), first);
}

}  // namespace
