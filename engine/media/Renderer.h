#pragma once
// What draws an object's mesh in the headless renderer: its material. Renderers share one
// material through sharedMaterial; material() gives this renderer a copy of its own on first use
// (as the engine does before a renderer's material is changed), so changes to it reach no other
// renderer.

#include "engine/Component.h"
#include "engine/media/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other) : Component(other), sharedMaterial(other.sharedMaterial) {}

  MaterialRef sharedMaterial;

  // This renderer's own material (a copy of the shared one, made once); null without one.
  MaterialRef material();
  void SetMaterial(MaterialRef material);

 private:
  bool ownsMaterial_ = false;
};

}  // namespace engine
