/*
 * Logs each screenshot request and, after the number of frames the profile sets, draws a made-up
 * picture and writes it as a PNG. Size, delay and target path are fixed at the request; drawing
 * and writing happen in the posted call.
 */
#include "device/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/StaticState.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/media/ImageCodec.h"

namespace device {
namespace {

struct ScreenCaptureState {
  CallLog log;
  void Reset() { log.Clear(); }
};

// The stand-in's screen: a sky-blue gradient down to a sand-coloured floor.
engine::Image Screen(int width, int height) {
  engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    // Runs from 0 in the top row to 255 in the bottom one, taking red from 120 to 230. A single
    // row uses 0, which avoids dividing by zero.
    const int t = height > 1 ? y * 255 / (height - 1) : 0;
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(120 + t * 110 / 255);
      p[1] = static_cast<uint8_t>(190 + t * 20 / 255);
      p[2] = static_cast<uint8_t>(235 - t * 95 / 255);
      p[3] = 255;
    }
  }
  return image;
}

void Write(const std::filesystem::path& path, int width, int height) {
  const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(Screen(width, height));
  // The picture goes to a neighbouring file, shot.png.part for shot.png, so a reader waiting for
  // the target never meets a half-written one.
  std::filesystem::path aside = path;
  aside += ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      engine::Log::Warning("ScreenCapture: " + path.string() + " could not be written");
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(aside, path, error);
  if (error) engine::Log::Warning("ScreenCapture: " + path.string() + " could not be written: " + error.message());
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  StaticState<ScreenCaptureState>().log.Add("Capture", {path});
  const CaptureProfile& capture = Device::profile().capture;
  // Negative frames or an empty size mean no file comes, though the request is already logged.
  if (capture.frames < 0 || capture.width <= 0 || capture.height <= 0) return;
  std::filesystem::path target(path);
  if (target.is_relative()) target = std::filesystem::path(engine::Application::persistentDataPath()) / target;
  MainThread::Post([target, width = capture.width, height = capture.height] { Write(target, width, height); },
                   capture.frames);
}

const CallLog& ScreenCapture::log() { return StaticState<ScreenCaptureState>().log; }

}  // namespace device
