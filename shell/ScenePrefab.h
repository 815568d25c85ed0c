#pragma once
// The pieces every scene builder makes its screen from, on top of the widget makers of
// ui/WidgetMaker.h: hidden objects, tap buttons that send a message, popups with their panel and
// frame, the UI root with its camera, labels by text-table key, and the sizes of the screen and of
// the scenes' cameras. Arguments run name, parent, position, then what the piece shows.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/BoxCollider.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "ui/WidgetMaker.h"

namespace shell {

// The phone screen the game is drawn for, in pixels.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 1136;
// The hub scenes (cage, map, stage, race) show 450 × 800 units of the screen through their UI
// camera, the origin at its centre.
inline constexpr int kHubUiWidth = 450;
inline constexpr int kHubUiHeight = 800;
inline constexpr float kHubCameraSize = kHubUiHeight / 2.0f;
// The room a hub keeps between its view's sides and the widgets along them.
inline constexpr float kHubSideMargin = 4;
// The x of a widget `width` units wide whose right side stands the margin inside the right side
// of a hub's view; its negative puts the widget along the left side.
inline constexpr float HubSideX(float width) { return kHubUiWidth / 2.0f - kHubSideMargin - width / 2; }
// The title, start and mode scenes draw one unit per pixel of the screen.
inline constexpr float kScreenCameraSize = kScreenHeight / 2.0f;
// The labels' own text size, and the dark ink of a notice's message.
inline constexpr int kLabelFontSize = 20;
inline constexpr engine::Color kMessageInk = {0.36f, 0.24f, 0.18f, 1};

using ui::MakeButton;
using ui::MakeLabel;
using ui::MakeSprite;
using ui::Place;

// A label laid out within `width` × `height`.
ui::Label* MakeSizedLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int width,
                          int height, int fontSize = kLabelFontSize);

// A message label: its text wraps at `width` and the label is as tall as the text.
ui::Label* MakeMessageLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int width,
                            int fontSize = kLabelFontSize);

// Deactivates `object` and hands it back, for pieces built hidden.
engine::GameObject* Hidden(engine::GameObject* object);
// Gives `object` a touch box of `width` × `height` (`depth` deep), centred on it.
engine::BoxCollider* AddTouchBox(engine::GameObject* object, float width, float height, float depth = 0);

// Gives `object` a relay whose tap sends `method` (with `param`) to `target`; no target leaves the
// relay for its owner to fill.
TouchMessage* SendOnTap(engine::GameObject* object, engine::GameObject* target, const std::string& method,
                        const std::string& param = "");
// A sprite with a touch box of its size (`boxDepth` deep) whose tap sends `method` (with `param`)
// to `target`; no target leaves the relay for its owner to fill.
TouchMessage* MakeTapButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                            const std::string& spriteName, int width, int height, engine::GameObject* target,
                            const std::string& method, const std::string& param = "", float boxDepth = 0);

// A popup: the component on `name`, its panel (hidden until opened) with a frame sprite of
// `width` × `height`.
MessageWindow* MakePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const std::string& frame, int width, int height);
// A notice: a popup whose panel holds the window's message label ("Text", wrapping 20 units in
// from the frame's sides, in the windows' dark ink), its frame under the panel's other widgets.
// It opens without the app-wide display filter.
MessageWindow* MakeMessagePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                const std::string& frame, int width, int height);
// A popup whose panel holds its message label ("Text", 360 × 40, 30 units above the centre) and a
// "CloseButton" in the frame's upper right corner that closes it.
MessageWindow* MakeClosablePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height);
// The cage's form of MakeClosablePopup: no panel, the popup's own object (hidden until opened)
// holds the frame, the message label and the close button, and it opens at the windows' own pace.
MessageWindow* MakeBarePopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                             const std::string& frame, int width, int height);
// A popup without a panel: its own object (hidden until opened) holds the frame and whatever is
// put in it, so that a piece another builder parents into it shows only with it.
MessageWindow* MakePanelessPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height);
// A popup that reports an outcome: its panel holds the message ("Text", 20 units above the
// centre) and 60 units below the centre an "OkButton" that closes it.
MessageWindow* MakeOkPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                           const std::string& frame, int width, int height);
// A dialog: a popup whose own object (hidden until opened) is its frame, a picture of `size` at
// `depth` that takes the taps behind it, with its title ("Title") and message ("Text") near its
// top and a "Close" button in its lower right corner that closes it.
MessageWindow* MakeDialogPopup(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                               const std::string& frame, engine::Vector2 size, int depth);
// The panel of a popup: the object it shows and hides (its own object when it has no panel).
engine::GameObject* Panel(MessageWindow& window);

// The UI root of a scene: an orthographic camera of `cameraSize` (half the height it shows) drawn
// at `depth`, with the UI camera that turns touches into clicks.
engine::GameObject* MakeUiRoot(const std::string& name, int depth, float cameraSize = kHubCameraSize);

// A label showing the text of `key` in the running-text slot (empty key: no text yet).
engine::GameObject* MakeTextLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                  const std::string& key);
// A message label (see MakeMessageLabel) of the text of `key` (none when empty) in the windows'
// dark ink, drawn at `depth`.
ui::Label* MakeWrappingLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                             const std::string& key, int width, int depth);

// How a caption button is drawn: its picture, and the depth of the picture with the caption just
// above it. No picture leaves the button bare, a depth of 0 keeps the widgets' own.
struct ButtonStyle {
  const char* picture = "";
  int depth = 0;
};
// A button of `size` pixels centred at `position` whose clicks its owner wires, with a caption by
// key (none when empty), drawn as `style` says.
engine::GameObject* MakeCaptionButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                      engine::Vector2 size, const std::string& captionKey = "",
                                      const ButtonStyle& style = {});
// Draws a caption button's picture at `depth` and its caption just above it.
void SetButtonDepth(engine::GameObject* button, int depth);

}  // namespace shell
