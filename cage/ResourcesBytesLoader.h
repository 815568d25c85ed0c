#pragma once
// Shows one picture asset (stored as bytes) on a renderer, kept drawn just
// behind a UI panel: the help pages of the cage and the puzzle's gimmick
// tutorial pages.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture2D.h"
#include "ui/Panel.h"

class ResourcesBytesLoader : public engine::Component {
 public:
  bool init = false;  // load assetName at start
  std::string assetName;
  engine::MaterialRef material;  // the template of a missing material
  engine::Ref<ui::Panel> uiPanel;
  engine::Ref<engine::Renderer> _renderer;

  void Start() override;
  void Update() override;

  // Shows the picture asset `name`; a missing asset hides the page.
  void Set(const std::string& name);

  // The picture shown now (none before the first one loads).
  const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

 private:
  std::shared_ptr<engine::Texture2D> texture_;
};
