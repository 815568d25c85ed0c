/*
 * Keeps a chosen text and a set of row objects that exist to let the user change it. A tap on the
 * list toggles the rows; a tap on a row goes through Select to SetValue, which closes the list,
 * stores the text, updates the label and then runs the delegates. The rows are built from the
 * items at opening, so later changes to the items show at the next one.
 */
#include "ui/PopupList.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "ui/Sprite.h"

namespace ui {

engine::Ref<PopupList> PopupList::current;

void PopupList::SetValue(const std::string& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) {
    engine::Log::Warning("popup list " + name() + ": \"" + item + "\" is not one of its items");
    return;
  }
  // Comes before the equality test, so choosing the current item again still closes the list.
  SetOpen(false);
  if (item == value_) return;
  value_ = item;
  if (textLabel) textLabel->SetText(value_);
  // Restored afterwards, so a delegate that changes another list does not leave that one named for
  // the delegates still to run here.
  const engine::Ref<PopupList> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

int PopupList::selectedIndex() const {
  // Finds the first match only. With items A, B, A, Select(2) stores "A" and the index reads back
  // as 0.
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
  SetOpen(!open_);
}

void PopupList::SetOpen(bool open) {
  open_ = open;
  if (open_) {
    ShowRows();
  } else if (rows_) {
    // Hidden, not destroyed: a tap on a row arrives here from inside that row's own OnClick.
    rows_->SetActive(false);
  }
}

void PopupList::ShowRows() {
  if (gameObject() == nullptr) return;
  // Each row takes the list's size and picture, drawn above the list's own widgets.
  const auto* box = GetComponent<engine::BoxCollider>();
  const engine::Vector3 size = box != nullptr ? box->size : engine::Vector3{200, 40, 0};
  const auto* face = GetComponent<Sprite>();
  // The old rows go before the depth scan below; otherwise their widgets would count and push the
  // depth higher at each opening.
  if (rows_) engine::GameObject::DestroyImmediate(rows_.get());
  int depth = 0;
  // One above the highest widget of the list, and at least 0. Row sprites take this depth and
  // their labels the next.
  for (const Widget* w : gameObject()->GetComponentsInChildren<Widget>()) depth = std::max(depth, w->depth() + 1);
  engine::GameObject* rows = engine::GameObject::Create("Items", gameObject());
  rows_ = rows;
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* row = engine::GameObject::Create("Item " + std::to_string(i), rows);
    // Row i hangs i + 1 heights below the list: with a height of 40, the first rows sit at -40 and
    // -80.
    row->transform().SetLocalPosition({0, -size.y * static_cast<float>(i + 1), -1});
    row->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0};
    auto* back = row->AddComponent<Sprite>();
    back->SetSpriteName(face != nullptr ? face->spriteName() : "");
    back->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    back->SetDepth(depth);
    auto* text = engine::GameObject::Create("Label", row)->AddComponent<Label>();
    if (textLabel) text->SetFontSize(textLabel->fontSize());
    text->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    text->SetDepth(depth + 1);
    text->SetText(items[i]);
    auto* choice = row->AddComponent<PopupListRow>();
    choice->list = this;
    choice->index = static_cast<int>(i);
  }
}

const engine::MessageTable& PopupList::Messages() const {
  static const engine::MessageTable table({{"OnClick", &PopupList::OnClick}}, Component::Messages());
  return table;
}

void PopupListRow::OnClick() {
  if (list) list->Select(index);
}

const engine::MessageTable& PopupListRow::Messages() const {
  static const engine::MessageTable table({{"OnClick", &PopupListRow::OnClick}}, Component::Messages());
  return table;
}

}  // namespace ui
