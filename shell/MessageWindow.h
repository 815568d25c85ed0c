#pragma once
// The shared popup: setting openFlag shows or hides `window` with an entry tween (scale up,
// slide in from an edge, or unfold vertically), a background filter, objects hidden while the
// tween runs and lists of deferred calls run once opening or closing has finished.
//
// A request made while a tween runs on the window is not queued: openFlag records it, but only
// the running tween's completion takes effect.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "toolkit/CallMethod.h"
#include "ui/Label.h"

class MessageWindow : public engine::Component {
 public:
  enum class TweenType : int32_t { None = 0, Scale, Slide_Right, Slide_Up, Slide_Left, Slide_Down, OpenY };

  engine::Ref<engine::GameObject> window;  // the object shown and hidden; the own object when unset
  engine::Ref<ui::Label> titleLabel;
  std::string titleJp;
  std::string titleEn;
  engine::Ref<ui::Label> textMesh;
  engine::Ref<engine::GameObject> fillter;       // shown while the window is open
  engine::Ref<engine::GameObject> endMyFillter;  // blocks touches from a request until its tween ends
  TweenType openTweenType = TweenType::None;
  TweenType closeTweenType = TweenType::None;
  std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
  std::vector<Quill::CallMethod> openFinishMethodList;
  std::vector<Quill::CallMethod> closeFinishMethodList;
  float tweenTime = 0.5f;
  bool displayFillterActveFlag = true;  // also raise the app-wide display filter during the tween
  bool finishMethodClearFlag = false;   // the finish lists are one-shot
  static constexpr float OutScreenX = 480.0f;
  static constexpr float OutScreenY = 800.0f;
  engine::Vector3 defaultScale;
  engine::Vector3 defaultPosition;
  bool first = true;
  bool openFlagValue = false;
  engine::Vector3 pos;
  float autoCloseTime = 0;  // seconds open before closing itself; 0 never
  float autoCloseTimer = 0;

  bool openFlag();
  void SetOpenFlag(bool value);
  void Open() { SetOpenFlag(true); }
  void Close() { SetOpenFlag(false); }

  std::string text() const;
  void SetText(std::string_view value);
  bool fillterFlag() const;
  void SetFillterFlag(bool value);
  bool GetWindowActiveInHierarchy() const;

  // The tweens' completions.
  void OpenTweenComplete();
  void CloseTweenComplete();

  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  engine::GameObject* Window();
  void StartOpenTween(engine::GameObject& target);
  void StartCloseTween(engine::GameObject& target);
  void SetInvisibleObjects(bool visible);
  static void RunFinishList(std::vector<Quill::CallMethod>& list, bool clear);
};
