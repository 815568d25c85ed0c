#pragma once
// Draws a renderer after everything else: its shared material's render queue is held at 10000
// (every user of that material is affected). Takes the renderer of its own object when none is
// set.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/Renderer.h"

namespace Quill {

class WimbletRenderFront : public engine::Component {
 public:
  static constexpr int RenderQueue = 10000;

  engine::Ref<engine::Renderer> _renderer;

  void OnEnable() override {
    if (!_renderer) _renderer = GetComponent<engine::Renderer>();
  }
  void Update() override {
    if (_renderer && _renderer->sharedMaterial && _renderer->sharedMaterial->renderQueue != RenderQueue) {
      _renderer->sharedMaterial->renderQueue = RenderQueue;
    }
  }
};

}  // namespace Quill
