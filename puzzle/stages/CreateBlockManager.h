#pragma once
// The stage editor's grid: rows 1 to 9 of nine cells each, copied from a template cell and read
// from the test-play record; rows 0 and 10 are the wall rows of every stage the editor writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "puzzle/stages/CreateBlock.h"

class CreateBlockManager : public engine::Component {
 public:
  std::vector<std::vector<engine::Ref<CreateBlock>>> blocks;  // numY rows of numX cells
  engine::Ref<CreateBlock> blockBase;
  float bubbleOffsetX = 52;
  float bubbleOffsetY = 52;
  int32_t numX = 0;
  int32_t numY = 0;

  // Builds the grid from the layout of the test-play record (marks the play as a test play).
  void StartCreate();
  // The cell at (row, column), copied from the template when the grid has none there yet.
  void BlocksInstantiate(int32_t row, int32_t column);
  // The mode of a layout character other than a digit; a character the editor does not offer
  // leaves the cell at mode 0.
  void SetOtherBlock(std::u32string_view character, int32_t row, int32_t column);
  // Whether a clear block stands where only walls lie between it and the bottom wall row.
  bool CheckClearBlock() const;
  // Every cell back to mode 0, every counter 0.
  void Clear();

  CreateBlock* Cell(int32_t row, int32_t column) const;
  // The nine layout characters of a grid row (row 1 to 9).
  std::string RowText(int32_t row) const;

  const engine::MessageTable& Messages() const override;
};
