#include "ui/PopupList.h"

#include <algorithm>

#include "engine/Log.h"

namespace ui {

engine::Ref<PopupList> PopupList::current;

void PopupList::SetValue(const std::string& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) {
    engine::Log::Warning("popup list " + name() + ": \"" + item + "\" is not one of its items");
    return;
  }
  open_ = false;
  if (item == value_) return;
  value_ = item;
  if (textLabel) textLabel->SetText(value_);
  const engine::Ref<PopupList> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

int PopupList::selectedIndex() const {
  auto it = std::find(items.begin(), items.end(), value_);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void PopupList::Select(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) {
    engine::Log::Warning("popup list " + name() + ": no item " + std::to_string(index));
    return;
  }
  SetValue(items[static_cast<size_t>(index)]);
}

void PopupList::OnClick() {
  if (!isActiveAndEnabled()) return;
  open_ = !open_;
}

const engine::MessageTable& PopupList::Messages() const {
  static const engine::MessageTable table({{"OnClick", &PopupList::OnClick}}, Component::Messages());
  return table;
}

}  // namespace ui
