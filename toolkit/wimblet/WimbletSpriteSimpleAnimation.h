#pragma once
// A frame-by-frame sprite animation over a list of timed frames: each entry names a picture and
// how long it shows. While `play` is set the current entry's time runs with the frame time; when
// it is up the next present entry shows (back to the first with `roop`, else the last one stays
// for good). On its first frame and each time it is enabled it starts over at the first present
// entry.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletSpriteSimpleAnimation : public engine::Component {
 public:
  struct Status {
    float time = 0;  // seconds to show
    std::string spriteName;
    float _time = 0;  // seconds shown so far

    void Init() { _time = 0; }
    // Adds the frame time; whether the entry's time is up.
    bool TimeLimit();
  };

  bool play = false;
  bool roop = false;
  bool makePixelPerfect = false;
  engine::Ref<ui::Sprite> sprite;
  std::vector<std::optional<Status>> statusList;  // an entry may be missing
  int currentIndex = 0;

  void Start() override { Restart(); }
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  void Restart();
  void Show(Status& status);
  Status* Current();
};

}  // namespace Quill
