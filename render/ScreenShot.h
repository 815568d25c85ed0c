#pragma once
// Pictures of the screen as files: the canvas shrunk by a whole factor (each pixel the mean of a
// factor × factor block) and written as PNG.

#include <string>

#include "engine/media/ImageCodec.h"

namespace render {

// The picture shrunk by `factor` on each side (1 keeps it); sides round down, at least 1.
engine::Image Shrink(const engine::Image& image, int factor);
// Writes the picture (shrunk by `factor`) as PNG; false, with the reason in `error`, when it cannot.
bool WritePng(const engine::Image& image, const std::string& path, int factor, std::string& error);

}  // namespace render
