/*
 * Finds popup messages and captions that do not fit their place. LabelMisfits first compares each
 * popup's message with its frame, then finds the text key of each label, sets that key's text in
 * one language after another into the label itself and measures what it prints. Labels are changed
 * in place and put back before the next is tried. Each misfit gives one line, so an empty result
 * means that nothing checked was out of bounds.
 */
#include "tests/support/LabelFit.h"

#include <map>
#include <optional>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "shell/ScenePrefab.h"
#include "shell/UILocalizeCustom.h"
#include "tests/support/ScreenBoxes.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace testsupport {

namespace {

// The frame a popup draws, the sprite "Frame" of its window; none for a bare popup.
const ui::Sprite* LabelFitFrameOf(const MessageWindow& popup) {
  const engine::GameObject* window = popup.window ? popup.window.get() : popup.gameObject();
  const engine::GameObject* frame = window->FindChild("Frame");
  return frame != nullptr ? frame->GetComponent<ui::Sprite>() : nullptr;
}

// The popup a label stands in, and its frame, when it has one.
const ui::Sprite* LabelFitFrameAround(const ui::Label& label) {
  // The search starts at the label's own object and goes up to the root. The nearest popup
  // decides, even one without a frame, and the label is then measured against the hub's width.
  for (const engine::GameObject* at = label.gameObject(); at != nullptr; at = at->parent()) {
    if (const auto* popup = at->GetComponent<MessageWindow>()) return LabelFitFrameOf(*popup);
  }
  return nullptr;
}

// The text table's key of a label's text: the key it is localized from, else the key whose text
// in the current language it shows.
std::optional<std::string> LabelFitKeyOf(const ui::Label& label, const std::map<std::string, std::string>& keyOfText) {
  // A key set on the object wins over the text shown, which may stand under several keys.
  if (const auto* localize = label.gameObject()->GetComponent<UILocalizeCustom>(); localize && !localize->key.empty())
    return localize->key;
  const auto it = keyOfText.find(label.text());
  if (it == keyOfText.end()) return std::nullopt;
  return it->second;
}

// The casts cut off fractions, so 119.9 is reported as 119.
std::string LabelFitSize(float w, float h) {
  return std::to_string(static_cast<int>(w)) + " × " + std::to_string(static_cast<int>(h));
}

}  // namespace

std::vector<std::string> LabelMisfits() {
  std::vector<std::string> misfits;
  for (const MessageWindow* popup : engine::FindObjectsOfType<MessageWindow>(true)) {
    const ui::Label* message = popup->textMesh.get();
    const ui::Sprite* frame = LabelFitFrameOf(*popup);
    if (message == nullptr || frame == nullptr) continue;
    // Wrong in both directions: in a frame 300 wide a message may be 150 to 300 wide, while 149
    // (doubled, 298) and 301 are reported.
    if (message->width() > frame->width() || 2 * message->width() < frame->width())
      misfits.push_back(ScreenBoxPathOf(*message->gameObject()) + ": a message " + std::to_string(message->width()) +
                        " wide in a frame " + std::to_string(frame->width()) + " wide");
  }

  const auto type = LocalizationCustom::LocalizeType::Normal;
  const std::vector<std::string>& languages = LocalizationCustom::knownLanguages();
  const std::string current = LocalizationCustom::GetLanguage(type);
  // Finds the current language's column; the texts of a key are indexed in the order of
  // `languages`. For an unknown language `shown` ends at languages.size().
  size_t shown = 0;
  while (shown < languages.size() && languages[shown] != current) ++shown;
  std::map<std::string, std::string> keyOfText;
  // emplace keeps the first key when several share a text. "12/30" and empty texts are left out,
  // "12 coins" is kept.
  for (const auto& [key, texts] : LocalizationCustom::dictionary()) {
    // Digits and signs alone (a count, a price) are not captions.
    if (shown < texts.size() && texts[shown].find_first_not_of("0123456789+-:/×x ") != std::string::npos)
      keyOfText.emplace(texts[shown], key);
  }
  for (ui::Label* label : engine::FindObjectsOfType<ui::Label>(true)) {
    const std::optional<std::string> key = LabelFitKeyOf(*label, keyOfText);
    if (!key) continue;
    const std::vector<std::string>& texts = LocalizationCustom::dictionary().at(*key);
    const std::string before = label->text();
    // Taken before the first SetText, which may resize the label; the translations are measured
    // against the size it had at the start.
    const int width = label->width(), height = label->height();
    const ui::Sprite* frame = LabelFitFrameAround(*label);
    const float room = frame != nullptr ? static_cast<float>(frame->width()) : static_cast<float>(shell::kHubUiWidth);
    for (size_t i = 0; i < texts.size() && i < languages.size(); ++i) {
      // An empty text has nothing to measure in that language.
      if (texts[i].empty()) continue;
      label->SetText(texts[i]);
      const engine::Vector2 printed = label->printedSize();
      // These two modes are held to the label's own box in both directions, the others only to the
      // width of the room. One unit is allowed for rounding: in a box 200 wide, 201 passes and
      // 201.5 is reported. A sized label that fits its box is still checked against the room.
      const bool sized = label->overflow() == ui::Overflow::ShrinkContent ||
                         label->overflow() == ui::Overflow::ClampContent;
      std::string over;
      if (sized && (printed.x > static_cast<float>(width) + 1 || printed.y > static_cast<float>(height) + 1))
        over = "prints " + LabelFitSize(printed.x, printed.y) + " in " + LabelFitSize(width, height);
      else if (printed.x > room + 1)
        over = "prints " + std::to_string(static_cast<int>(printed.x)) + " wide in room " +
               std::to_string(static_cast<int>(room)) + " wide";
      if (!over.empty())
        misfits.push_back(ScreenBoxPathOf(*label->gameObject()) + ": \"" + *key + "\" in " + languages[i] + " " + over);
    }
    label->SetText(before);
    // The text goes back first, since setting it may change the size again. A freely resizing
    // label is left to take its size from the restored text.
    if (label->overflow() != ui::Overflow::ResizeFreely) label->SetDimensions(width, height);
  }
  return misfits;
}

}  // namespace testsupport
