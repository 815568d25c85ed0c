// The dressable hamster model: dress parts named type_item_picture, the worn items applied every
// frame, what is loaded from the save data, and the motions shown through animators.
#include <gtest/gtest.h>

#include <string>

#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "tests/cage/CageSceneFixture.h"
#include "tests/support/EngineTest.h"
#include "toolkit/basic/EnumMembers.h"
#include "ui/Sprite.h"

namespace {

using M = CatManager::MotionType;
using T = DressUp::Type;

// The model is built by hand: four dress parts and four animator objects under one hamster, with
// no save record. The parts are told apart by their sprite names alone, since each object is
// called "Part", while the animators are found by the name of their motion.
class DressModelTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    object = engine::GameObject::Create("Hamster");
    // The hamster stays inactive until its kind and all of its children are in place, so that it
    // wakes with the complete model.
    object->SetActive(false);
    model = object->AddComponent<HamsterAnimation>();
    model->catNo = 1;
    head = Part("head_1_1");
    back = Part("clothes_1_1");
    front = Part("clothes_1_2");
    face = Part("face_1_1");
    for (M motion : {M::Walk, M::Stroke, M::Scratch, M::Run}) {
      engine::GameObject* go = engine::GameObject::Create(toolkit::EnumToString(motion), object);
      go->AddComponent<engine::Animator>();
    }
    object->SetActive(true);
    Step();
  }
  ui::Sprite* Part(const std::string& name) {
    auto* go = engine::GameObject::Create("Part", object);
    auto* sprite = go->AddComponent<ui::Sprite>();
    // The name is set before DressUp is added, because the part reads its type and picture number
    // from it.
    sprite->SetSpriteName(name);
    go->AddComponent<DressUp>();
    return sprite;
  }
  bool Shown(M motion) { return object->FindChild(toolkit::EnumToString(motion))->activeSelf(); }

  engine::GameObject* object = nullptr;
  HamsterAnimation* model = nullptr;
  ui::Sprite *head = nullptr, *back = nullptr, *front = nullptr, *face = nullptr;
};

// Head items go up to 16, and a negative item or the type Max is refused. A refused call changes
// nothing: after 16 is accepted and 17 refused the head still shows 16, and the face keeps item 2
// after -1. Both clothes pictures take the same item and differ only in their last number.
TEST_F(DressModelTest, WornItemsReachEveryPictureOfTheirTypeOnTheNextFrame) {
  // Without a save record nothing is worn: every part draws nothing.
  for (ui::Sprite* part : {head, back, front, face}) EXPECT_EQ(part->spriteName(), "") << part->gameObject()->name();

  struct Case {
    T type;
    int32_t item;
    bool accepted;
  };
  for (const Case& c : {Case{T::head, 16, true}, Case{T::head, 17, false}, Case{T::clothes, 5, true},
                        Case{T::face, 2, true}, Case{T::face, -1, false}, Case{T::Max, 1, false}}) {
    EXPECT_EQ(model->ChangeDressItemNo(c.type, c.item), c.accepted) << static_cast<int>(c.type) << " " << c.item;
  }
  EXPECT_EQ(head->spriteName(), "") << "shown only at the next frame";
  Step();
  EXPECT_EQ(head->spriteName(), "head_16_1");
  EXPECT_EQ(back->spriteName(), "clothes_5_1");
  EXPECT_EQ(front->spriteName(), "clothes_5_2");
  EXPECT_EQ(face->spriteName(), "face_2_1");

  // Item 0 is accepted and means that nothing of the type is worn. The other types are not
  // touched.
  EXPECT_TRUE(model->ChangeDressItemNo(T::face, 0));  // taken off
  Step();
  EXPECT_EQ(face->spriteName(), "");
  EXPECT_EQ(head->spriteName(), "head_16_1");
}

// Only four motions have an animator here. Related motions borrow one of them, and each change
// hides the other three.
TEST_F(DressModelTest, MotionsWithoutAnimatorOfTheirOwnShowTheirPartnersAnimator) {
  struct Case {
    M motion;
    M shown;
  };
  for (const Case& c : {Case{M::TouchWalk, M::Walk}, Case{M::StrokeStomach, M::Stroke}, Case{M::Stroll, M::Scratch},
                        Case{M::ChaseToy, M::Run}, Case{M::Walk, M::Walk}}) {
    model->ChangeMotion(c.motion);
    for (M animator : {M::Walk, M::Stroke, M::Scratch, M::Run}) {
      EXPECT_EQ(Shown(animator), animator == c.shown) << toolkit::EnumToString(c.motion);
    }
  }
  model->ChangeMotion(M::Sleep);  // no animator: all hidden
  for (M animator : {M::Walk, M::Stroke, M::Scratch, M::Run}) EXPECT_FALSE(Shown(animator));
  // The motion table is indexed by the value of the motion type.
  EXPECT_FLOAT_EQ(model->CatMotion()[static_cast<size_t>(M::Hurdle)].motionTime, 1.3f);
}

// The picture argument counts from 0 while the name counts from 1, so picture 1 becomes the final
// 2. Kinds 1 and 2 map to places 0 and 1 in the dressable list, and a kind that cannot be dressed
// gives -1.
TEST(DressUpNames, PartsReReadTypeAndPictureFromTheirNameAndKeepThemOtherwise) {
  EXPECT_EQ(DressUp::GetSpriteName(T::clothes, 5, 1), "clothes_5_2");
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(1), 0);
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(2), 1);
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(3), -1);
}

TEST_F(DressModelTest, APartKeepsItsSlotWhenItsNameDoesNotRead) {
  DressUp* part = face->gameObject()->GetComponent<DressUp>();
  // The part begins as a face and is first moved to clothes, picture 2. A slot that is kept can
  // then be told from the one it started with.
  face->SetSpriteName("clothes_3_2");
  part->Set();
  EXPECT_EQ(part->type, T::clothes);
  EXPECT_EQ(part->no, DressUp::No::_2);
  // These lack a field, have a picture that is not a number or have picture 0. None of them may
  // change even half of the slot.
  for (const char* other : {"clothes_3", "face", "face_2_x", "face_2_0"}) {
    face->SetSpriteName(other);
    part->Set();
    EXPECT_EQ(part->type, T::clothes) << other;
    EXPECT_EQ(part->no, DressUp::No::_2) << other;
  }
  face->SetSpriteName("cape_1_1");  // an unknown type keeps the type, takes the number
  part->Set();
  EXPECT_EQ(part->type, T::clothes);
  EXPECT_EQ(part->no, DressUp::No::_1);
}

}  // namespace

namespace cagetest {
namespace {

class PlaygroundDressTest : public CageSceneTest {};

// A dress list holds one number per item: its size is the count owned, and a minus sign means kind
// 1 wears it. The -2 in the third place is therefore two of head item 3, one of them worn. Kind 2
// does not follow these signs and wears only what its own dress group names.
TEST_F(PlaygroundDressTest, ThePlaygroundsHamstersWearWhatTheSaveDataKeeps) {
  StartGame();
  save->SetDressList(0, {0, 0, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // kind 1 wears head item 3
  save->SetDressList(2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The flag and the active kind are set before the cage opens, since the models are made while it
  // loads.
  CageManager::DressUpScene = true;
  save->SetDressHamsterActive(2, true);
  OpenCage();
  ASSERT_EQ(cage->hamsterAnimationList.size(), 2u);
  auto picture = [](HamsterAnimation* model, const std::string& name) {
    // The child keeps the object name it was built with, such as Dress_head_1_1, while its sprite
    // name changes with the item worn.
    return model->gameObject()->FindChild("Scale/Dress_" + name)->GetComponent<ui::Sprite>()->spriteName();
  };
  HamsterAnimation* first = cage->hamsterAnimationList[0].get();
  HamsterAnimation* second = cage->hamsterAnimationList[1].get();
  ASSERT_TRUE(first->gameObject()->activeSelf());
  ASSERT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(picture(first, "head_1_1"), "head_3_1");
  EXPECT_EQ(picture(first, "face_1_1"), "");
  EXPECT_EQ(picture(second, "head_1_1"), "") << "kind 2 has no dress group stored";

  // The arguments are the kind, the type and the item. SetDress then makes the model read the save
  // data again, and the picture follows on the next frame.
  save->SetDressHamsterDress(2, 2, 1);  // kind 2 puts on face item 1, owned through kind 1
  second->SetDress();
  Frames(1);
  EXPECT_EQ(picture(second, "face_1_1"), "face_1_1");
  EXPECT_EQ(picture(second, "head_1_1"), "");
}

}  // namespace
}  // namespace cagetest
