#pragma once
// Shows one of a numbered set of background pictures on its object's renderer: the picture
// asset at bgName followed by the number is decoded into a texture on a fresh copy of the
// template material. A missing picture hides the object. The previous picture is let go of
// before the next is loaded.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/media/Material.h"
#include "engine/media/Texture2D.h"

class BackgroundLoader : public engine::Component {
 public:
  bool init = false;  // load on the first frame
  int32_t bgNo = 0;
  std::string bgName;                        // path prefix of the pictures
  engine::MaterialRef material;              // template material
  std::shared_ptr<engine::TextAsset> bytes;  // the loaded picture asset
  // The decoded picture; the headless material names its main texture, this holds it.
  std::shared_ptr<engine::Texture2D> texture;

  void Start() override;
  void Set();
  void Set(int32_t number);

  const engine::MessageTable& Messages() const override;
};
