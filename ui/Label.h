#pragma once
// A text widget. Text is measured with a simple monospace metric: a character below U+0080
// advances half the font size, any other a whole font size, plus the letter spacing between
// characters; a line is the font size high, plus the line spacing between lines. Colour marks
// ("[0088FF]", "[0088FF80]", "[-]") and style marks ("[b]", "[/b]", "[i]", "[/i]", "[u]",
// "[/u]", "[s]", "[/s]") are not printed when encoding is on.
//
// Overflow: ResizeFreely makes the widget the printed size; ResizeHeight breaks lines at the
// widget's width and makes it as high as the text; ShrinkContent and ClampContent break lines
// at the width and keep the size.

#include <string>
#include <string_view>

#include "ui/Widget.h"

namespace ui {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  // Setting the text it already shows (labels are refreshed every frame) copies nothing; a new
  // text is copied into the room the old one had.
  void SetText(std::string_view text);
  void SetText(const std::string& text) { SetText(std::string_view(text)); }
  void SetText(const char* text) { SetText(std::string_view(text)); }
  void SetText(std::string&& text);

  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o);
  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void SetSpacing(int x, int y);
  bool supportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);
  // Lines printed at most (0: no limit); the lines beyond it are not printed.
  int maxLineCount() const { return maxLineCount_; }
  void SetMaxLineCount(int lines) { maxLineCount_ = lines < 0 ? 0 : lines; }

  // The text as printed: marks removed, lines broken where the overflow breaks them.
  std::string processedText() const;
  // The width of the widest printed line and the height of all lines.
  engine::Vector2 printedSize() const;

  void SetDimensions(int w, int h) override;
  void MakePixelPerfect() override;

 private:
  void Fit();

  std::string text_;
  int fontSize_ = 20;
  Overflow overflow_ = Overflow::ShrinkContent;
  int spacingX_ = 0;
  int spacingY_ = 0;
  bool supportEncoding_ = true;
  int maxLineCount_ = 0;
};

}  // namespace ui
