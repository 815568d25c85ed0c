/*
 * Turns a debounced Menu key press into one plug-in call carrying the whole menu as text.
 * LateUpdate starts ShowMenu as a routine, which waits for the end of the frame, has BuildTexts
 * flatten the items into four parallel strings, and sends them with the separator.
 */
#include "toolkit/android/AndroidMenuButton.h"

#include "engine/Input.h"
#include "toolkit/android/KeyDebounce.h"

namespace Quill::Android {
namespace {

// The caller passes `first` because `text` may still be empty after a first value of "". Icons
// none and 17 give "_17", which keeps the second number in second place.
void Add(std::string& text, bool first, const std::string& value) {
  if (!first) text += AndroidMenuButton::Split;
  text += value;
}

}  // namespace

void AndroidMenuButton::OnValidate() {
  if (Skip()) return;
  while (item.size() < static_cast<std::size_t>(MenuCount)) item.emplace_back(Item{});
}

void AndroidMenuButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidMenuButton::LateUpdate() {
  if (KeyDebounce::Step(span, [] { return engine::Input::GetKeyDown(engine::KeyCode::Menu); })) {
    // ShowMenu takes the list by value, so the routine keeps its own copy while it waits and later
    // changes to `item` don't reach it.
    StartRoutine(ShowMenu(item));
  }
}

AndroidMenuButton::MenuTexts AndroidMenuButton::BuildTexts(const std::vector<std::optional<Item>>& items) {
  MenuTexts texts;
  bool first = true;
  for (const auto& entry : items) {
    if (!entry) continue;
    const engine::GameObject* target = entry->target.get();
    Add(texts.labels, first, entry->text);
    Add(texts.icons, first,
        entry->icon == R::drawable::none ? std::string() : std::to_string(static_cast<int32_t>(entry->icon)));
    Add(texts.targets, first, target != nullptr ? target->name() : std::string());
    Add(texts.methods, first, entry->method);
    // Cleared only after a present item, so absent entries at the front leave no leading
    // separator.
    first = false;
  }
  return texts;
}

engine::Routine AndroidMenuButton::ShowMenu(std::vector<std::optional<Item>> items) {
  if (items.empty()) co_return;
  co_await engine::EndOfFrame{};
  const MenuTexts texts = BuildTexts(items);
  CallStatic("Show", {texts.labels, texts.icons, texts.targets, texts.methods, std::string(Split)});
}

}  // namespace Quill::Android
