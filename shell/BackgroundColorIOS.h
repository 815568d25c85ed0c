#pragma once
// The camera's clear colour on iPhones. Nothing on this platform sets it: the camera keeps the
// colour of its scene.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"

class BackgroundColorIOS : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Color color;
};
