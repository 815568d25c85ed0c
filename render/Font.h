#pragma once
// The screen's typeface: one TrueType/OpenType face read whole from a font file (a collection's
// first face), with its glyphs rasterised on first use and kept per pixel size. The default face
// is Debian's Noto Sans CJK, so Japanese and Latin text both read; HAMSTER_FONT names another
// file. A missing or unreadable file leaves the face empty (one log line): labels then draw
// nothing and the rest of the screen draws as before.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

struct Glyph {
  int width = 0, height = 0;  // the coverage bitmap, rows top to bottom
  int left = 0, top = 0;      // the bitmap's offset from the pen: right, and down from the baseline
  float advance = 0;          // pixels to the next pen position
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

  // The face every label is drawn in, read on first use.
  static Font& Default();

  // Reads a face from a file; an empty face (logged) when the file is missing or no font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return info_ != nullptr; }
  // Whether the face has an outline of its own for the character (not the missing-glyph box).
  bool HasGlyph(char32_t c) const;
  // The glyph at a size of `pixels` per em; the missing-glyph box when the face has none.
  const Glyph& GlyphFor(char32_t c, int pixels);
  // The distance from a line's top to its baseline at that size.
  float Ascent(int pixels) const;
  // What the kept glyphs' bitmaps take.
  size_t cachedBytes() const { return cachedBytes_; }
  static constexpr size_t kMaxCachedBytes = size_t{16} << 20;

 private:
  struct FaceInfo;
  std::vector<unsigned char> bytes_;
  std::unique_ptr<FaceInfo> info_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  size_t cachedBytes_ = 0;
  Glyph empty_;
};

}  // namespace render
