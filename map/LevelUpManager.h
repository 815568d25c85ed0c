#pragma once
// The level-up window of the stage result: when a result's stars reach the next level it pays
// that level's reward (diamonds or coins), tops the lives up to five, raises the level by one and
// saves. One call per result raises at most one level; the next load sets the level from the
// stars again. The unlock notice tells a new player what the level opens.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class LevelUpManager : public engine::Component {
 public:
  struct LevelUnlock {
    int32_t level = 0;
    std::string text;        // text key of the notice
    std::string spriteName;  // text key whose text is a sprite name, or empty
    engine::Ref<engine::GameObject> dispObject;
    bool delete_ = false;  // the entry is switched off ("delete" in the scene data)
    engine::Ref<engine::GameObject> sendObject;
    std::string methodName;
    std::string stringParam;
  };

  // Scene settings.
  engine::Ref<engine::GameObject> activeFalsePanel;
  engine::Ref<MessageWindow> levelUpWindow;
  engine::Ref<MessageWindow> levelUpUnlockWindow;
  engine::Ref<ui::Label> levelText;
  engine::Ref<ui::Label> itemNumText;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Sprite> unlockItemSprite;
  std::vector<LevelUnlock> levelUnlockList;

  bool levelUp = false;  // this result has levelled up

  void LevelUp();
  void Open();
  void Close();
  void Finish();
  void CheckUnlock();

  const engine::MessageTable& Messages() const override;

 private:
  void Create();
};
