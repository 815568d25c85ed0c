/*
 * Measures a widget's drawn rectangle, taking a null widget as zero size.
 */
#include "toolkit/wimblet/WimbletUtility.h"

namespace Quill {

engine::Vector2 WimbletUtility::DrawingSize(const ui::Widget* widget) {
  if (widget == nullptr) return engine::Vector2::zero();
  return widget->drawingDimensions().size();
}

}  // namespace Quill
