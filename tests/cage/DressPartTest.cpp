// Dress parts of the animated hamster: the item shown per type and the sprite-name round trip.
#include <gtest/gtest.h>

#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/Sprite.h"

namespace {

class DressPartTest : public testsupport::EngineTest {
 protected:
  DressUp* AddPart(engine::GameObject* parent, DressUp::Type type) {
    auto* object = engine::GameObject::Create("Part", parent);
    object->AddComponent<ui::Sprite>();
    DressUp* part = object->AddComponent<DressUp>();
    part->type = type;
    return part;
  }
};

TEST_F(DressPartTest, ChangeDressItemNoDressesOnlyThePartsOfThatType) {
  auto* hamsterObject = engine::GameObject::Create("Hamster");
  auto* hamster = hamsterObject->AddComponent<HamsterAnimation>();
  DressUp* head = AddPart(hamsterObject, DressUp::Type::head);
  DressUp* face = AddPart(hamsterObject, DressUp::Type::face);

  EXPECT_TRUE(hamster->ChangeDressItemNo(0, 3));
  EXPECT_EQ(head->ItemNo(), 3);
  EXPECT_EQ(head->gameObject()->GetComponent<ui::Sprite>()->spriteName(), "dress_head_3");
  EXPECT_TRUE(head->gameObject()->activeSelf());
  EXPECT_EQ(face->ItemNo(), 0);

  EXPECT_TRUE(hamster->ChangeDressItemNo(0, 0));  // no item hides the part
  EXPECT_FALSE(head->gameObject()->activeSelf());
  EXPECT_TRUE(hamster->ChangeDressItemNo(0, 5));  // a hidden part is dressed again
  EXPECT_TRUE(head->gameObject()->activeSelf());

  EXPECT_FALSE(hamster->ChangeDressItemNo(1, 2));   // no clothes part
  EXPECT_FALSE(hamster->ChangeDressItemNo(2, 17));  // beyond the face items
  EXPECT_EQ(face->ItemNo(), 0);
}

TEST_F(DressPartTest, SetReadsTypeAndNumberFromTheSpriteName) {
  DressUp* part = AddPart(engine::GameObject::Create("Hamster"), DressUp::Type::head);
  auto* sprite = part->gameObject()->GetComponent<ui::Sprite>();
  sprite->SetSpriteName("dress_clothes_12");
  part->Set();
  EXPECT_EQ(part->type, DressUp::Type::clothes);
  EXPECT_EQ(part->ItemNo(), 12);
  for (const char* other : {"dress_clothes_", "dress_cape_2", "hamster_1_1", "dress_face_2x"}) {
    sprite->SetSpriteName(other);
    part->Set();
    EXPECT_EQ(part->type, DressUp::Type::clothes) << other;
    EXPECT_EQ(part->ItemNo(), 12) << other;
  }
}

}  // namespace
