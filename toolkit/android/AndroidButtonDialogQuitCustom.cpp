/*
 * Gives the quit dialog's "Positive" message a handler of this class and takes the other messages
 * from the base table.
 */
#include "toolkit/android/AndroidButtonDialogQuitCustom.h"

#include "toolkit/android/ApplicationQuit.h"

namespace Quill::Android {

void AndroidButtonDialogQuitCustom::Positive() { toolkit::ApplicationQuit::Request(); }

const engine::MessageTable& AndroidButtonDialogQuitCustom::Messages() const {
  // Positive is not virtual and merely hides the base's, so the message needs this entry to reach
  // it.
  static const engine::MessageTable table({{"Positive", &AndroidButtonDialogQuitCustom::Positive}},
                                          AndroidButtonDialogQuit::Messages());
  return table;
}

}  // namespace Quill::Android
