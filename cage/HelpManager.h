#pragma once
// A paged help book: one or more topics (tabs), each a run of page pictures
// named by a prefix from the text table and the page number, with previous and
// next buttons, a page counter and an end button on the last page. Ending the
// book stores 1 under HelpFlagKey, so a first-time help opens by itself only
// once.

#include <cstdint>
#include <string>
#include <vector>

#include "cage/ResourcesBytesLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class HelpManager : public engine::Component {
 public:
  // One topic of the book.
  struct HelpStatus {
    std::string spriteName = "help_jp_";  // text key of the page pictures' name prefix
    int32_t paperMax = 8;
    int32_t paperNo = -1;
    std::vector<engine::Ref<ui::Sprite>> tabSpriteList;
    std::vector<engine::Ref<ui::Label>> tabLabelList;
    std::string tabText;
  };

  // ---- scene settings
  std::vector<HelpStatus> helpStatusList;
  int32_t statusIndex = 0;
  engine::Color tabColorOn = engine::Color::white();
  engine::Color tabColorOff = engine::Color::white();
  std::string HelpFlagKey = "HelpFlagKey";
  engine::Ref<ResourcesBytesLoader> resourcesBytesLoader;
  engine::Ref<engine::GameObject> helpPaper;
  engine::Ref<ui::Sprite> prevPaperButton, nextPaperButton;
  engine::Ref<ui::Label> pageIndexLabel;
  engine::Ref<ui::Label> endLabel;
  engine::Ref<engine::GameObject> endObject;
  engine::Ref<engine::GameObject> flagEndObject;
  engine::Ref<ui::Panel> endPanel;

  // ---- state
  std::string paperName;

  // Whether the stored int under HelpFlagKey is 1; setting true stores 1, false
  // stores nothing.
  bool HelpFlag() const;
  void SetHelpFlag(bool value);

  void OpenHelp();
  void NextPaper();
  void PrevPaper();
  void EndPaper();
  // A tab: the topic number as text.
  void ChangeHelp(const std::string& index);
  void ChangeHelp(int32_t index);

  // The open topic (none without topics) and its values.
  HelpStatus* HelpStatusNow();
  std::string SpriteName();
  int32_t PaperMax();
  int32_t PaperNo();
  void SetPaperNo(int32_t value);

  const engine::MessageTable& Messages() const override;

 private:
  void InitPaper();
  void ShowPaper();
  void SetTabColors();
};
