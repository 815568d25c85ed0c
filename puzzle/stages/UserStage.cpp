/*
 * Turns the text of a user-made stage into a small picture and starts that stage on request. Init
 * must run first for Get to find fields: it splits data into stagedata, then clones the template
 * cell once per field position and gives each clone the kind its layout character names. Play
 * works from the raw text instead and opens the ready window only if that text passes the check.
 */
#include "puzzle/stages/UserStage.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "map/StageSelectManager.h"
#include "puzzle/stages/StageRecord.h"
#include "puzzle/stages/StageTextCheck.h"

namespace {
constexpr int32_t kUserStageColumns = 9;

}  // namespace

void UserStage::Init() {
  stagedata = StageData::ParseStageText(data);
  if (ui::Label* label = producerNameLabel.get()) label->SetText(userName);
  CreateBlock* base = blockBase.get();
  if (base == nullptr) return;
  // A layout that is not valid UTF-8 becomes empty, and every cell is then drawn as '0'.
  const std::u32string layout = StageRecord::DecodeUtf8(Get(DataOffset::Blocks)).value_or(U"");
  engine::GameObject& source = *base->gameObject();
  const engine::Vector3 at = source.transform().localPosition();
  for (int32_t i = 1; i <= 9; ++i) {
    for (int32_t j = 0; j < kUserStageColumns; ++j) {
      engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
      copy->SetActive(true);
      copy->transform().SetLocalPosition(
          {at.x + blockOffsetX * static_cast<float>(j), at.y - blockOffsetY * static_cast<float>(i - 1), at.z});
      copy->transform().SetLocalScale(source.transform().localScale());
      auto* cell = copy->GetComponent<CreateBlock>();
      cell->indexX = j;
      cell->indexY = i;
      // Rows count from 1, so the layout's first nine characters are skipped: the top left cell
      // reads index 9, and row 2, column 4 reads 22 and sits 68 right and 17 below the template
      // with the default offsets.
      const size_t index = static_cast<size_t>(kUserStageColumns * i + j);
      const char32_t c = index < layout.size() ? layout[index] : U'0';
      const int32_t mode = c >= U'0' && c <= U'8' ? static_cast<int32_t>(c - U'0')
                                                  : CreateBlock::ModeOf(std::u32string_view(&c, 1));
      cell->ChangeBubbleColor(mode < 0 ? 0 : mode);
      // A plain block gets a random colour, so the picture looks coloured.
      if (ui::Sprite* picture = cell->sprite.get(); picture != nullptr && picture->spriteName() == "block_1_1") {
        picture->SetSpriteName("block_" + std::to_string(engine::Random::Range(1, 6)) + "_1");
      }
    }
  }
  // The template only served as the source; the first copy stands in its place.
  source.SetActive(false);
}

std::string UserStage::Get(DataOffset field) const {
  const auto index = static_cast<size_t>(field);
  return index < stagedata.size() ? stagedata[index] : "";
}

void UserStage::Play() {
  if (!StageTextCheck::Read(data, "UserStage " + std::to_string(id))) return;
  if (StageSelectManager* map = stageSelectManager.get()) map->OpenReadyWindow(nullptr, this);
}

const engine::MessageTable& UserStage::Messages() const {
  static const engine::MessageTable table({{"Play", &UserStage::Play}, {"Init", &UserStage::Init}},
                                          engine::Component::Messages());
  return table;
}
