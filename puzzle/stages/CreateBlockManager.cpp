/*
 * Builds the editor's cells from a stage layout, answers questions about them and turns them back
 * into layout text. StartCreate needs numX and numY set first; it drops the old cells, resets the
 * shared counters and then creates and sets each cell in turn, so the counters grow with the
 * layout. RowText is the reverse path, one row at a time. Cell does the bounds checks for the
 * other methods and returns null for a place outside the grid or without a cell.
 */
#include "puzzle/stages/CreateBlockManager.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "map/WorldManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageRecord.h"
#include "toolkit/Debug.h"

namespace {
constexpr int32_t kCreateBlockManagerColumns = 9;
constexpr int32_t kFirstRow = 1;
constexpr int32_t kLastRow = 9;
}  // namespace

CreateBlock* CreateBlockManager::Cell(int32_t row, int32_t column) const {
  if (row < 0 || row >= static_cast<int32_t>(blocks.size())) return nullptr;
  const auto& line = blocks[static_cast<size_t>(row)];
  if (column < 0 || column >= static_cast<int32_t>(line.size())) return nullptr;
  return line[static_cast<size_t>(column)].get();
}

void CreateBlockManager::StartCreate() {
  StageModeManager::TryFlag = true;
  StageModeManager::CreateFlag = false;
  engine::Time::SetTargetFrameRate(60);
  for (auto& line : blocks) {
    for (auto& cell : line) {
      if (CreateBlock* c = cell.get()) engine::GameObject::Destroy(c->gameObject());
    }
  }
  // Empties every place as well as sizing the grid: BlocksInstantiate skips a place that still
  // holds a cell.
  blocks.assign(static_cast<size_t>(std::max(numY, 0)),
                std::vector<engine::Ref<CreateBlock>>(static_cast<size_t>(std::max(numX, 0))));
  CreateBlock::ResetStatics();

  const std::string text =
      StageData::Get(WorldManager::GetStageNumber() - 1, static_cast<int32_t>(StageData::DataOffset::Blocks));
  // A text that can't be decoded becomes an empty layout, which gives a board of mode 0 cells.
  const std::u32string layout = StageRecord::DecodeUtf8(text).value_or(U"");
  for (int32_t i = kFirstRow; i <= kLastRow; ++i) {
    for (int32_t j = 0; j < kCreateBlockManagerColumns; ++j) {
      BlocksInstantiate(i, j);
      // The layout holds the rows one after another, wall row 0 included. Row 2, column 3 is
      // character 9 * 2 + 3 = 21. A layout that ends early reads as '0' from there on.
      const size_t at = static_cast<size_t>(kCreateBlockManagerColumns * i + j);
      const char32_t c = at < layout.size() ? layout[at] : U'0';
      // The digits 0 to 8 equal their mode numbers, so they need no search; a '9' takes the other
      // branch, is not found and gives mode 0.
      if (c >= U'0' && c <= U'8') {
        if (CreateBlock* cell = Cell(i, j)) cell->ChangeBubbleColor(static_cast<int32_t>(c - U'0'));
      } else {
        SetOtherBlock(std::u32string_view(&c, 1), i, j);
      }
    }
  }
  if (CreateBlock* base = blockBase.get()) base->gameObject()->SetActive(false);
}

void CreateBlockManager::BlocksInstantiate(int32_t row, int32_t column) {
  CreateBlock* base = blockBase.get();
  if (base == nullptr || row < 0 || row >= numY || column < 0 || column >= numX) return;
  if (Cell(row, column) != nullptr) return;
  engine::GameObject& source = *base->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(
      source, source.parent(), "Bubble" + std::to_string(row) + "_" + std::to_string(column));
  copy->SetActive(true);
  const engine::Vector3 at = source.transform().localPosition();
  // Row 1, column 0 lies on the template itself. With offsets of 52, row 3, column 2 lies 104 to
  // the right and 104 lower.
  copy->transform().SetLocalPosition(
      {at.x + bubbleOffsetX * static_cast<float>(column), at.y - bubbleOffsetY * static_cast<float>(row - 1), at.z});
  copy->transform().SetLocalScale(source.transform().localScale());
  auto* cell = copy->GetComponent<CreateBlock>();
  if (ui::Sprite* block = cell->sprite.get()) block->transform().SetLocalEulerAngles({0, 0, 0});
  // The indices must be set before the first ChangeBubbleColor, which picks the chequered
  // background from their sum.
  cell->indexX = column;
  cell->indexY = row;
  // Indexes without a check, so blocks must already have numY rows of numX cells, as StartCreate
  // leaves it.
  blocks[static_cast<size_t>(row)][static_cast<size_t>(column)] = cell;
}

void CreateBlockManager::SetOtherBlock(std::u32string_view character, int32_t row, int32_t column) {
  CreateBlock* cell = Cell(row, column);
  if (cell == nullptr) return;
  const int32_t mode = CreateBlock::ModeOf(character);
  cell->ChangeBubbleColor(mode < 0 ? 0 : mode);
}

bool CreateBlockManager::CheckClearBlock() const {
  for (int32_t i = kFirstRow; i <= kLastRow; ++i) {
    for (int32_t j = 0; j < kCreateBlockManagerColumns; ++j) {
      const CreateBlock* cell = Cell(i, j);
      if (cell == nullptr || cell->blockmode != CreateBlock::ClearMode) continue;
      bool way = false;
      // A single cell below that is no wall is enough, even under a wall: a clear block in row 7
      // with a wall in row 8 and mode 0 in row 9 passes. One in row 9 has no row below and makes
      // the result true. A missing cell counts as a wall.
      for (int32_t below = i + 1; below <= kLastRow && !way; ++below) {
        const CreateBlock* under = Cell(below, j);
        way = under != nullptr && under->blockmode != CreateBlock::WallMode;
      }
      if (!way) return true;
    }
  }
  return false;
}

void CreateBlockManager::Clear() {
  for (auto& line : blocks) {
    for (auto& ref : line) {
      if (CreateBlock* cell = ref.get()) cell->ChangeBubbleColor(0);
    }
  }
  // Comes after the cells are back at mode 0, because their own changes lower the counters too.
  CreateBlock::ResetStatics();
}

std::string CreateBlockManager::RowText(int32_t row) const {
  std::string text;
  for (int32_t j = 0; j < kCreateBlockManagerColumns; ++j) {
    const CreateBlock* cell = Cell(row, j);
    // A missing cell still writes a character, which keeps later cells at their index. The row is
    // nine characters long but can be more bytes.
    text += cell != nullptr ? CreateBlock::ModeString[static_cast<size_t>(cell->blockmode)] : "0";
  }
  return text;
}

const engine::MessageTable& CreateBlockManager::Messages() const {
  static const engine::MessageTable table({{"Clear", &CreateBlockManager::Clear}}, engine::Component::Messages());
  return table;
}
