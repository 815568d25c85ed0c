/*
 * Turns a mode number into what an editor cell shows and counts. ChangeBubbleColor is the one
 * place here that changes a cell's mode: it compares the old state with the new, adjusts the
 * shared counters by the difference and then redraws the sprites from tables indexed by mode.
 * OnClick feeds it the palette's choice, and ModeOf finds the mode for a character read from a
 * layout.
 */
#include "puzzle/stages/CreateBlock.h"

#include "engine/World.h"
#include "puzzle/stages/Palette.h"
#include "puzzle/stages/StageRecord.h"
#include "toolkit/Debug.h"

namespace {
ENGINE_STATIC_RESET(&CreateBlock::ResetStatics);

// Modes 0 to 11 run in threes: no plate, one layer, two layers. Mode 6 has none, 7 has one and 8
// has two.
bool PlateOne(int32_t mode) { return mode == 1 || mode == 4 || mode == 7 || mode == 10; }
bool PlateTwo(int32_t mode) { return mode == 2 || mode == 5 || mode == 8 || mode == 11; }
}  // namespace

const std::array<std::string_view, CreateBlock::ModeTotal> CreateBlock::ModeString = {
    "0", "1", "2", "3", "4", "5", "6", "7",  "8", "d", "e", "f",
    "g", "h", "x", "y", "z", "&", "%", "種", "!", "#", "$", "a"};

// An empty name hides the sprite, as for WallMode. The three tables share their index, so a new
// mode needs an entry at the same place in each.
const std::array<std::string_view, CreateBlock::ModeTotal> CreateBlock::SpriteName = {
    "block_1_1",  "block_1_1",  "block_1_1",  "block_11_1", "block_11_1", "block_11_1", "block_1_1",  "block_1_1",
    "block_1_1",  "block_20_1", "block_20_1", "block_20_1", "",           "block_19_1", "block_1_1",  "block_1_1",
    "block_23_1", "block_30_1", "block_31_1", "block_35_1", "block_29_1", "block_29_1", "block_29_1", "block_8_1"};

const std::array<std::string_view, CreateBlock::ModeTotal> CreateBlock::FrontSpriteName = {
    "",           "",           "",           "", "", "", "block_12_1", "block_12_1", "block_12_1", "",      "", "", "",
    "block_22_1", "block_27_1", "block_27_1", "", "", "", "",           "num_3",      "num_5",      "num_7", ""};

void CreateBlock::ChangeBubbleColor(int32_t type) {
  if (type < 0 || type >= ModeTotal) {
    Debug::LogWarning("CreateBlock: mode " + std::to_string(type) + " is not an editor mode; the cell keeps its mode");
    return;
  }
  // The counters move only when a cell enters or leaves a mode, so setting the same mode again
  // counts nothing. These tests need the old blockmode and must stay ahead of its assignment.
  if (blockmode == ClearMode && type != ClearMode) --clearBlockNum;
  if (type == ClearMode && blockmode != ClearMode) ++clearBlockNum;
  if (blockmode == SeedMode && type != SeedMode) --clearFlowerNum;
  if (type == SeedMode && blockmode != SeedMode) ++clearFlowerNum;
  blockmode = type;

  if (ui::Sprite* back = backGround.get()) back->SetSpriteName((indexX + indexY) % 2 == 0 ? "bg_block" : "bg_block_2");
  if (ui::Sprite* block = sprite.get()) {
    const std::string_view name = SpriteName[static_cast<size_t>(type)];
    if (!name.empty()) block->SetSpriteName(std::string(name));
    block->gameObject()->SetActive(!name.empty());
  }
  if (ui::Sprite* front = flontSprite.get()) {
    const std::string_view name = FrontSpriteName[static_cast<size_t>(type)];
    if (!name.empty()) {
      front->SetSpriteName(std::string(name));
      // Modes 14 and 15 share one front picture; the quarter turn tells them apart.
      front->transform().SetLocalEulerAngles({0, 0, type == 15 ? 90.0f : 0.0f});
    }
    front->gameObject()->SetActive(!name.empty());
  }
  const int32_t life = PlateOne(type) ? 1 : PlateTwo(type) ? 2 : 0;
  // Counts cells with a plate, not layers. Going from mode 1 to 8 takes life from 1 to 2 and
  // leaves the count alone; going on to mode 23 takes it to 0 and lowers the count by one.
  if (life > 0 && plateLife == 0) ++clearPanelNum;
  if (life == 0 && plateLife > 0) --clearPanelNum;
  plateLife = life;
  if (ui::Sprite* plate = plateSprite.get()) {
    if (life > 0) plate->SetSpriteName(life == 1 ? "block_6_1" : "block_6_2");
    plate->gameObject()->SetActive(life > 0);
  }
}

void CreateBlock::OnClick() {
  // A negative palette mode matches no valid cell mode, so a tap then sets the cell to mode 0.
  const int32_t selected = Palette::SelectMode < 0 ? 0 : Palette::SelectMode;
  if (blockmode != Palette::SelectMode) {
    ChangeBubbleColor(selected);
  } else if (blockmode != 0) {
    ChangeBubbleColor(0);
  }
}

int32_t CreateBlock::ModeOf(std::u32string_view character) {
  for (int32_t mode = 0; mode < ModeTotal; ++mode) {
    // Compares decoded characters, since an entry such as the seed's takes several bytes in UTF-8.
    const auto text = StageRecord::DecodeUtf8(ModeString[static_cast<size_t>(mode)]);
    if (text && *text == character) return mode;
  }
  return -1;
}

void CreateBlock::ResetStatics() {
  clearPanelNum = 0;
  clearBlockNum = 0;
  clearFlowerNum = 0;
}

const engine::MessageTable& CreateBlock::Messages() const {
  static const engine::MessageTable table({{"OnClick", &CreateBlock::OnClick}}, engine::Component::Messages());
  return table;
}
