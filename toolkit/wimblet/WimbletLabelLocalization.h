#pragma once
// Two-language label text: the label shows `us` for US and `jp` for JP. While the game runs each
// one applies the shared Country when it is enabled (JP unless changed); in the authoring tool it
// takes the label of its own object and applies its own `country` when edited.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"

namespace Quill {

enum class CountryCode : int32_t { JP = 0, US = 1 };

class WimbletLabelLocalization : public engine::Component {
 public:
  static CountryCode Country;  // shared by all; JP at first

  engine::Ref<ui::Label> label;
  std::string jp;
  std::string us;
  CountryCode country = CountryCode::JP;

  void Set(CountryCode value);
  void Set() { Set(country); }

  void Awake() override;
  void OnEnable() override;
  // What the authoring tool calls after the settings were edited.
  void OnValidate() { Set(country); }
};

}  // namespace Quill
