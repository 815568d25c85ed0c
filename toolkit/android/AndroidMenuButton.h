#pragma once
// The options menu on the hardware Menu key, on Android only: the key going down (at most once
// per second; at once after returning to the app) shows the scene-set items through the plug-in
// class "com.quillmarsh.utility.MenuActivity" at the end of that frame. A chosen entry comes back
// as the by-name message `method` to its `target`.

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "toolkit/android/AndroidBase.h"
#include "toolkit/android/R.h"

namespace Quill::Android {

class AndroidMenuButton : public AndroidBase<AndroidMenuButton> {
 public:
  static constexpr float Span = 1.0f;
  static constexpr int MenuCount = 6;

  struct Item {
    std::string text;
    R::drawable icon = R::drawable::none;
    engine::Ref<engine::GameObject> target;  // receives the choice
    std::string method;
  };

  AndroidMenuButton() { item.reserve(MenuCount); }

  std::string ClassName() const override { return "com.quillmarsh.utility.MenuActivity"; }

  // The settings validated in the editor: unless Skip(), the item list is padded with empty items
  // to MenuCount.
  void OnValidate();
  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;

  // The plug-in's four lists for the present items, in order, joined by "_": labels, icons (the
  // number, "" for none), target names ("" without one) and method names.
  struct MenuTexts {
    std::string labels, icons, targets, methods;
  };
  static MenuTexts BuildTexts(const std::vector<std::optional<Item>>& items);

  float span = 0;
  std::vector<std::optional<Item>> item;  // scene setting; absent entries are skipped

 private:
  engine::Routine ShowMenu(std::vector<std::optional<Item>> items);
};

}  // namespace Quill::Android
