#pragma once
// One cell of the stage editor: its mode (one of 24, each a character of the board's layout
// alphabet), the pictures that show the mode, and its plate. The cells share the editor's goal
// counters: cells with a plate, clear blocks and seeds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class CreateBlock : public engine::Component {
 public:
  static constexpr int32_t ModeTotal = 24;
  static constexpr int32_t WallMode = 12;
  static constexpr int32_t SeedMode = 19;
  static constexpr int32_t ClearMode = 23;
  // The layout character of each mode, the picture of its block and the picture drawn over it.
  static const std::array<std::string_view, ModeTotal> ModeString;
  static const std::array<std::string_view, ModeTotal> SpriteName;
  static const std::array<std::string_view, ModeTotal> FrontSpriteName;

  static inline int32_t clearPanelNum = 0;
  static inline int32_t clearBlockNum = 0;
  static inline int32_t clearFlowerNum = 0;

  engine::Ref<ui::Sprite> sprite;
  engine::Ref<ui::Sprite> backGround;
  engine::Ref<ui::Sprite> flontSprite;
  engine::Ref<ui::Sprite> plateSprite;
  int32_t plateLife = 0;
  int32_t indexX = 0;
  int32_t indexY = 0;
  int32_t blockmode = 0;

  // Sets the mode, keeping the counters right, and draws the cell again. A mode outside 0 to 23
  // changes nothing.
  void ChangeBubbleColor(int32_t type);
  // A tap: the palette's mode, or back to mode 0 when the cell already has it.
  void OnClick();

  // The mode whose character this is, or -1 for a character the editor does not offer.
  static int32_t ModeOf(std::u32string_view character);
  static void ResetStatics();

  const engine::MessageTable& Messages() const override;
};
