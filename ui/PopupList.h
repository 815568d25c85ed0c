#pragma once
// A drop-down choice: a list of item texts, the chosen one (its value) shown on a label, and an
// open state that a tap on the list toggles. The open list draws its items in rows under itself,
// each the size of the list's touch box, and a tap on a row chooses that item. Choosing a
// different item runs the on-change delegates while PopupList::current names the list.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/EventDelegate.h"
#include "ui/Label.h"

namespace ui {

class PopupList : public engine::Component {
 public:
  std::vector<std::string> items;
  engine::Ref<Label> textLabel;
  EventDelegateList onChange;

  static engine::Ref<PopupList> current;

  const std::string& value() const { return value_; }
  // Chooses an item by its text; a text that is no item is refused with a warning.
  void SetValue(const std::string& item);
  // The chosen item's position in the list, −1 for none.
  int selectedIndex() const;
  void Select(int index);

  bool isOpen() const { return open_; }
  void Show() { SetOpen(true); }
  void Close() { SetOpen(false); }

  void OnClick();
  const engine::MessageTable& Messages() const override;

 private:
  void SetOpen(bool open);
  // The rows of the open list, made anew from the items at each opening and hidden while it is
  // closed.
  void ShowRows();

  std::string value_;
  bool open_ = false;
  engine::Ref<engine::GameObject> rows_;
};

// One row of an open popup list: a tap chooses its item.
class PopupListRow : public engine::Component {
 public:
  engine::Ref<PopupList> list;
  int index = 0;

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace ui
