#pragma once
// The dressable animated hamster of kinds 1 and 2 (the playground's hamsters): a hamster actor
// that shows each motion through an animator child named after the motion instead of sprite
// frames, and draws the dress parts it wears. The parts are grouped by type at set-up; the worn
// items are reloaded from the save data at each enabling and re-applied to the parts every frame.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "cage/DressUp.h"
#include "ui/Slider.h"

class HamsterAnimation : public CatManager {
 public:
  // The model's parts of one type.
  struct DressUpList {
    std::string name;
    std::vector<engine::Ref<DressUp>> dressupList;
  };
  // The item worn in one type (0 none).
  struct Dress {
    std::string name;
    DressUp::Type type = DressUp::Type::head;
    int32_t itemNo = 0;
  };

  // The hamster kinds that can be dressed, the main dress-up hamster first.
  static inline const std::vector<int32_t> DressHamsterNoList = {1, 2};
  // Motions shown with another motion's animator.
  static inline const std::array<std::array<const char*, 2>, 6> SpecialMoveActionList = {{
      {"StrokeStomach", "Stroke"},
      {"Stroll", "Scratch"},
      {"TouchWalk", "Walk"},
      {"TouchRun", "Run"},
      {"SeeToy", "Stroke"},
      {"ChaseToy", "Run"},
  }};
  static constexpr float HurdleMotionTime = 1.3f;

  std::vector<DressUpList> dressUpListList;              // group i = type i
  std::vector<Dress> dressList;                          // row i = type i
  bool dressSet = true;                                  // rebuild the part groups at the next set-up
  bool animatorSet = true;                               // bind the motion animators at the next set-up
  bool debugVolumeSet = true;                            // reset the test sliders at the next set-up
  bool debug = false;                                    // test mode: the sliders and step buttons work
  engine::Ref<ui::Sprite> hurdleSprite1, hurdleSprite2;  // the model's own copies of the hurdle
  engine::Ref<ui::Sprite> swingSprite1, swingSprite2;    // of the swing and its roof
  std::vector<engine::Ref<ui::Slider>> volumeList;       // test sliders, one per type

  HamsterAnimation() { animationFlag = true; }

  void OnEnable() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // The position of catNo in DressHamsterNoList; -1 when it is not there.
  static int32_t GetDressHamsterNoIndex(int32_t catNo);

  void Init();
  // Loads the worn items from the save data.
  void SetDress();
  // Sets the item worn in a type; false (nothing changed) when the request is not valid.
  bool ChangeDressItemNo(DressUp::Type type, int32_t itemNo);
  bool CheckDress(DressUp::Type type, int32_t itemNo) const;
  // Shows the type's worn item on every part of that type.
  void ChangeDress(DressUp::Type type);
  void ChangeAnimator() override;

  // Test mode: next / previous item of the type given as a number in text, and the item from the
  // slider being moved.
  void Up(const std::string& type);
  void Down(const std::string& type);
  void ChangeVolume(DressUp::Type type);
  void ChangeVolumehead() { ChangeVolume(DressUp::Type::head); }
  void ChangeVolumeclothes() { ChangeVolume(DressUp::Type::clothes); }
  void ChangeVolumeface() { ChangeVolume(DressUp::Type::face); }

 private:
  void StepItem(const std::string& type, int32_t step);
  void UpdateFurnitureCopies();
};
