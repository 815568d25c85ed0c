#pragma once
// The screenshot button: the screen is captured into "SS/yyyy-MM-dd-HH-mm-ss.png" in the app's
// data folder (the folder holds only the newest screenshot), with the screen's front panel moved
// out of the picture; once the file is there, the picture is shown fitted into a square preview
// in the screenshot window, whose share button shares it. A tap on the preview zooms it in and out.
//
// The button stays busy from the tap until the preview is ready; a capture whose file does not
// appear within WaitLimit seconds is given up and frees the button.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/media/Texture2D.h"
#include "services/share/ScreenShotShareButton.h"
#include "services/share/ShareText.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Texture.h"

class ScreenShotButton : public engine::Component {
 public:
  static constexpr const char* folderName = "SS";
  static constexpr const char* ssName = "";
  static constexpr const char* extension = ".png";
  static constexpr float PanelOffsetY = 10000.0f;
  static constexpr const char* AndroidURL = ShareText::AndroidStoreURL;
  static constexpr const char* iOSURL = ShareText::IosStoreURL;
  static constexpr const char* tag = ShareText::Tag;
  static constexpr float WaitLimit = 5.0f;

  engine::Ref<ui::Texture> targetTexture;
  engine::Ref<engine::GameObject> frontPanel;  // the screen's UI in front of the cage
  engine::Ref<MessageWindow> screenShotWindow;
  engine::Ref<ScreenShotShareButton> screenShotShareButton;
  engine::Ref<ui::Label> screenShotShareButtonLabel;
  engine::Ref<engine::GameObject> zoomFilter;

  std::string path;
  std::string fileName;
  bool click = false;
  bool zoom = false;
  bool zoomAnim = false;
  float textureHeight = 0;
  std::shared_ptr<engine::Texture2D> picture;  // the preview's current picture

  static std::string FolderPath();
  std::string AbsolutePath() const;
  static std::string Line1() { return ShareText::Line1(); }
  static std::string Line2() { return ShareText::Line2(); }
  static std::string Line3() { return ShareText::Line3(); }

  void OnClick();
  void TextureZoom();
  void ZoomEnd();
  void ZoomBackEnd();
  void TextureRelease();
  void ScanMedia(std::string /*fileName*/) {}

  void Start() override;
  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine WaitForCapture();
  void FinishCapture();
  void MoveFrontPanel(float dy);
};
