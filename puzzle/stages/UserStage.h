#pragma once
// The preview of one user-made stage: its maker's name, its id and its stage text, drawn as a
// small picture of the 9 x 9 field; its play opens the map's ready window for it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "puzzle/stages/CreateBlock.h"
#include "puzzle/stages/StageData.h"
#include "ui/Label.h"

class StageSelectManager;

class UserStage : public engine::Component {
 public:
  using DataOffset = StageData::DataOffset;

  engine::Ref<ui::Label> producerNameLabel;
  engine::Ref<CreateBlock> blockBase;
  std::vector<std::string> stagedata;  // the parsed record
  std::string data;                    // the stage text
  std::string userName;                // the maker's name
  int32_t id = 0;
  float blockOffsetX = 17;
  float blockOffsetY = 17;
  engine::Ref<StageSelectManager> stageSelectManager;

  // Parses the text and draws the field's nine rows from the template cell.
  void Init();
  // A field of the parsed record; empty text when the record has no such field.
  std::string Get(DataOffset field) const;
  // Opens the map's ready window for this stage, once its text reads as a whole stage.
  void Play();

  const engine::MessageTable& Messages() const override;
};
