/*
 * Turns a tap into a picture file, waits for that file in a routine and loads it into the preview.
 * OnClick hides the preview, empties the folder, moves the front panel away and starts
 * WaitForCapture, which ends in FinishCapture or in its own give-up branch; both bring the panel
 * back and clear click. File access goes through AbsolutePath, because path is relative on a
 * phone. Zooming runs apart from this, with zoomAnim holding off taps until the tween's end
 * message arrives.
 */
#include "services/share/ScreenShotButton.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "device/ScreenCapture.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {

// A file that cannot be opened gives an empty vector, so the failure shows up in LoadImage and not
// here.
std::vector<uint8_t> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string ScreenShotButton::FolderPath() { return engine::Application::persistentDataPath() + "/" + folderName; }

// A path already absolute (off the phone) is the file itself rather than a name under the folder.
std::string ScreenShotButton::AbsolutePath() const {
  if (std::filesystem::path(path).is_absolute()) return path;
  return engine::Application::persistentDataPath() + "/" + path;
}

// The height is kept before FinishCapture resizes the preview. It is the side of the square that
// later pictures are fitted into, so reading it after a resize would shrink or distort the fit.
void ScreenShotButton::Start() {
  if (targetTexture) textureHeight = static_cast<float>(targetTexture->height());
}

void ScreenShotButton::OnClick() {
  if (click) return;
  click = true;
  if (!targetTexture) return;
  fileName = std::string(folderName) + "/" + engine::Clocks::LocalNow().Format("yyyy-MM-dd-HH-mm-ss") + extension;
  // On a phone path stays "SS/<time>.png" and AbsolutePath puts the data folder in front;
  // elsewhere the data folder is already part of it.
  path = engine::Application::isMobilePlatform() ? fileName
                                                 : engine::Application::persistentDataPath() + "/" + fileName;
  targetTexture->gameObject()->SetActive(false);
  // Only the fixed screenshot folder is cleared; a failure here does not stop the capture.
  std::error_code ignored;
  // Old files must go before the capture starts: WaitForCapture takes the mere existence of the
  // file as its signal, and names repeat within one second. The folder itself is deleted too, so
  // it has to be made again.
  std::filesystem::remove(AbsolutePath(), ignored);
  std::filesystem::remove_all(FolderPath(), ignored);
  std::filesystem::create_directories(FolderPath(), ignored);
  // The panel has to be gone before the capture is requested, and it stays away until the routine
  // ends, since the file is written some time later.
  MoveFrontPanel(-PanelOffsetY);
  device::ScreenCapture::CaptureScreenshot(path);
  Debug::Log("path:" + path);
  StartRoutine(WaitForCapture());
}

engine::Routine ScreenShotButton::WaitForCapture() {
  float waited = 0;
  while (!std::filesystem::exists(AbsolutePath())) {
    // Unscaled time is summed, so the limit still runs out while the game's time scale is zero.
    // This branch undoes what OnClick did: panel, preview and click.
    if (waited >= WaitLimit) {
      engine::Log::Warning("ScreenShotButton: the screenshot " + path + " did not appear; the button is free again");
      MoveFrontPanel(PanelOffsetY);
      if (targetTexture) targetTexture->gameObject()->SetActive(true);
      click = false;
      co_return;
    }
    co_await engine::NextFrame{};
    waited += engine::Time::unscaledDeltaTime();
  }
  // A file can exist before its last byte is written, so three more frame ends pass before it is
  // read.
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
  FinishCapture();
}

void ScreenShotButton::FinishCapture() {
  MoveFrontPanel(PanelOffsetY);
  auto next = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGB24, false, fileName);
  // A failed load is only logged. The steps below still run, so the preview comes back, the window
  // opens and the button is freed.
  if (!next->LoadImage(ReadBytes(AbsolutePath()))) {
    engine::Log::Warning("ScreenShotButton: the screenshot " + path + " is no picture");
  }
  TextureRelease();
  picture = next;
  if (targetTexture) {
    const int w = picture->width();
    const int h = picture->height();
    targetTexture->SetMainTexture(fileName, w, h);
    targetTexture->MakePixelPerfect();
    const float side = textureHeight;
    // The longer side gets the full square and the other is scaled to keep the proportions. With a
    // side of 400, a 480 by 800 picture becomes 240 by 400 and an 800 by 480 one 400 by 240;
    // fractions are cut off.
    if (w > h) {
      targetTexture->SetDimensions(static_cast<int>(side),
                                   static_cast<int>(side * static_cast<float>(h) / static_cast<float>(w)));
    } else {
      targetTexture->SetDimensions(static_cast<int>(side * static_cast<float>(w) / static_cast<float>(h)),
                                   static_cast<int>(side));
    }
    targetTexture->gameObject()->SetActive(true);
  }
  if (screenShotWindow) {
    screenShotWindow->SetText(Line1() + "\n" + Line2());
    screenShotWindow->Open();
  }
  if (ScreenShotShareButton* share = screenShotShareButton.get()) {
    share->url = "";
    share->textureUrl = AbsolutePath();
    share->text = Line1() + "\n\n" + Line2();
    const std::string id = ShareText::RegisteredId();
    // The third line leads straight into the id, so it is left out when there is none.
    if (!id.empty()) share->text += "\n\n" + Line3() + id;
    share->text += ShareText::LinkBlocks(AndroidURL, iOSURL);
  }
  if (screenShotShareButtonLabel) {
    screenShotShareButtonLabel->SetText(LocalizationCustom::Get("53", LocalizationCustom::LocalizeType::Button));
  }
  click = false;
}

// The move is relative, so each shift down needs exactly one shift up: y 0 goes to -10000 and back
// to 0. The click flag keeps a second tap from shifting the panel twice.
void ScreenShotButton::MoveFrontPanel(float dy) {
  if (!frontPanel) return;
  engine::Transform& t = frontPanel->transform();
  engine::Vector3 p = t.localPosition();
  p.y += dy;
  t.SetLocalPosition(p);
}

void ScreenShotButton::TextureRelease() { picture.reset(); }

void ScreenShotButton::TextureZoom() {
  if (zoomAnim || !targetTexture) return;
  zoomAnim = true;
  if (zoomFilter) zoomFilter->SetActive(true);
  engine::GameObject* preview = targetTexture->gameObject();
  // The goal follows from the state before the flip below. From zoom false the preview goes to y
  // 46, z -200 at double scale and ends in ZoomEnd; from true it returns to y 133, z 0 at scale 1
  // and ends in ZoomBackEnd.
  const engine::Vector3 to = zoom ? engine::Vector3{0, 133, 0} : engine::Vector3{0, 46, -200};
  const float scale = zoom ? 1.0f : 2.0f;
  tween::Tween::MoveTo(
      preview, tween::Options::Make("x", preview->transform().localPosition().x, "y", to.y, "z", to.z, "time", 0.5f,
                                    "islocal", true, "easetype", tween::EaseType::easeOutQuart, "oncomplete",
                                    zoom ? "ZoomBackEnd" : "ZoomEnd", "oncompletetarget", gameObject()));
  // Scaling takes 0.4 seconds and moving 0.5, so the move's end message comes after both are done.
  tween::Tween::ScaleTo(preview, tween::Options::Make("scale", engine::Vector3{scale, scale, 1}, "time", 0.4f,
                                                      "easetype", tween::EaseType::easeOutQuart));
  zoom = !zoom;
}

void ScreenShotButton::ZoomEnd() { zoomAnim = false; }

// The filter is hidden only now, so it stays behind the preview for the whole way back.
void ScreenShotButton::ZoomBackEnd() {
  zoomAnim = false;
  if (zoomFilter) zoomFilter->SetActive(false);
}

// The tween and the preview's tap reach these methods by name, so a renamed key must also change
// in TextureZoom and in the prefab builders.
const engine::MessageTable& ScreenShotButton::Messages() const {
  static const engine::MessageTable table({{"OnClick", &ScreenShotButton::OnClick},
                                           {"TextureZoom", &ScreenShotButton::TextureZoom},
                                           {"ZoomEnd", &ScreenShotButton::ZoomEnd},
                                           {"ZoomBackEnd", &ScreenShotButton::ZoomBackEnd},
                                           {"TextureRelease", &ScreenShotButton::TextureRelease},
                                           {"ScanMedia", &ScreenShotButton::ScanMedia}},
                                          Component::Messages());
  return table;
}
