/*
 * Lays text out into lines in a single pass (Lay), and derives both the printed string and its
 * size from that pass, so the two break lines at the same places. Nothing is cached: each call of
 * processedText or printedSize lays the whole text out again. The setters here end in Fit, which
 * in the two resizing modes turns the measured size into the widget's dimensions.
 */
#include "ui/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"

namespace ui {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the mark that starts at s[i], or 0 when none does.
size_t MarkLength(std::string_view s, size_t i) {
  // Reads s[i] unchecked, so i must lie inside the text; Lay's loop condition ensures that.
  if (s[i] != '[') return 0;
  static constexpr std::array<std::string_view, 9> kStyles = {"[-]", "[b]",  "[/b]", "[i]", "[/i]",
                                                              "[u]", "[/u]", "[s]",  "[/s]"};
  for (std::string_view m : kStyles) {
    // substr shortens itself at the end of the text, so a mark cut off there compares unequal
    // instead of being read past the end.
    if (s.substr(i, m.size()) == m) return m.size();
  }
  for (size_t digits : {size_t{6}, size_t{8}}) {
    // The closing bracket sits at i + digits + 1. For "[0088FF80]" the six-digit try finds '8' at
    // index 7 and moves on; the eight-digit try finds ']' at index 9 and returns 10.
    if (i + digits + 1 >= s.size() || s[i + digits + 1] != ']') continue;
    bool hex = true;
    for (size_t k = 1; k <= digits && hex; ++k) hex = IsHex(s[i + k]);
    if (hex) return digits + 2;
  }
  return 0;
}

// Three parallel arrays, one entry per line. They start with one empty line, so back() is valid
// even for empty text.
struct Layout {
  std::vector<std::string> lines{std::string()};
  std::vector<float> widths{0.0f};
  std::vector<int> counts{0};
};

// A wrapWidth of 0 or less turns wrapping off. Lines break between any two characters, not at
// words.
Layout Lay(std::string_view text, int fontSize, int spacingX, bool encoding, float wrapWidth) {
  Layout out;
  const float full = static_cast<float>(fontSize);
  size_t pos = 0;
  while (pos < text.size()) {
    if (encoding) {
      if (const size_t mark = MarkLength(text, pos)) {
        pos += mark;
        continue;
      }
    }
    const size_t begin = pos;
    const char32_t c = engine::text::Utf8::Next(text, pos);
    // Dropped so that "\r\n" gives one line break and no printed character.
    if (c == U'\r') continue;
    if (c == U'\n') {
      out.lines.emplace_back();
      out.widths.push_back(0.0f);
      out.counts.push_back(0);
      continue;
    }
    const float advance = c < 0x80 ? full * 0.5f : full;
    float spacing = out.counts.back() > 0 ? static_cast<float>(spacingX) : 0.0f;
    // The count test lets a character wider than the whole line stand alone instead of leaving an
    // empty line before it. At font size 20 without spacing, "abc" in a width of 25 reaches 10,
    // then 20; 'c' would make 30, so it starts a second line.
    if (wrapWidth > 0 && out.counts.back() > 0 && out.widths.back() + spacing + advance > wrapWidth) {
      out.lines.emplace_back();
      out.widths.push_back(0.0f);
      out.counts.push_back(0);
      spacing = 0.0f;
    }
    out.widths.back() += spacing + advance;
    out.lines.back().append(text.substr(begin, pos - begin));
    ++out.counts.back();
  }
  return out;
}

}  // namespace

void Label::SetText(std::string_view text) {
  if (text_ != text) text_.assign(text);
  Fit();
}

void Label::SetText(std::string&& text) {
  if (text_ != text) text_ = std::move(text);
  Fit();
}

void Label::SetFontSize(int size) {
  fontSize_ = std::max(1, size);
  Fit();
}

void Label::SetOverflow(Overflow o) {
  overflow_ = o;
  Fit();
}

void Label::SetSpacing(int x, int y) {
  spacingX_ = x;
  spacingY_ = y;
  Fit();
}

void Label::SetSupportEncoding(bool on) {
  supportEncoding_ = on;
  Fit();
}

// A new width can move the line breaks, so ResizeHeight has to measure again. Fit calls the Widget
// version by its qualified name; a virtual call there would come back here without end.
void Label::SetDimensions(int w, int h) {
  Widget::SetDimensions(w, h);
  if (overflow_ == Overflow::ResizeHeight) Fit();
}

std::string Label::processedText() const {
  const float wrap = overflow_ == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width());
  const Layout layout = Lay(text_, fontSize_, spacingX_, supportEncoding_, wrap);
  std::string out;
  const size_t shown = maxLineCount_ > 0 ? std::min(layout.lines.size(), static_cast<size_t>(maxLineCount_))
                                         : layout.lines.size();
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0) out += '\n';
    out += layout.lines[i];
  }
  return out;
}

engine::Vector2 Label::printedSize() const {
  const float wrap = overflow_ == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width());
  const Layout layout = Lay(text_, fontSize_, spacingX_, supportEncoding_, wrap);
  // Only text that yields no characters and no line break measures 0 by 0. A lone "\n" makes two
  // empty lines and keeps their height.
  const bool blank = layout.lines.size() == 1 && layout.counts.front() == 0;
  if (blank) return {0, 0};
  const float lines = static_cast<float>(layout.lines.size());
  // Spacing counts only between lines: three lines at size 20 with spacing 4 give 60 + 8 = 68.
  const float height = lines * static_cast<float>(fontSize_) + (lines - 1) * static_cast<float>(spacingY_);
  return {*std::max_element(layout.widths.begin(), layout.widths.end()), height};
}

void Label::MakePixelPerfect() {
  const engine::Vector2 size = printedSize();
  Widget::SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
}

void Label::Fit() {
  if (overflow_ == Overflow::ResizeFreely) {
    MakePixelPerfect();
  } else if (overflow_ == Overflow::ResizeHeight) {
    Widget::SetDimensions(width(), static_cast<int>(std::ceil(printedSize().y)));
  }
}

}  // namespace ui
