#pragma once
// A drop-down choice: a list of item texts, the chosen one (its value) shown on a label, and an
// open state that a tap on the list toggles. Choosing a different item runs the on-change
// delegates while PopupList::current names the list.

#include <string>
#include <vector>

#include "engine/Component.h"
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
  void Show() { open_ = true; }
  void Close() { open_ = false; }

  void OnClick();
  const engine::MessageTable& Messages() const override;

 private:
  std::string value_;
  bool open_ = false;
};

}  // namespace ui
