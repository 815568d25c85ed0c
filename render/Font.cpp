/*
 * Loads one face into memory and turns its characters into coverage bitmaps through stb_truetype.
 * The constructor sets info_ only once the face has parsed, and HasGlyph, Ascent and GlyphFor test
 * that pointer first, so an empty face yields no glyphs. GlyphFor keeps its results by character
 * and size until a byte limit empties the whole cache.
 */
#include "render/Font.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "stb_truetype.h"

namespace render {

struct Font::FaceInfo {
  stbtt_fontinfo face;
};

Font& Font::Default() {
  // Runs once, so a change to the environment variable after the first call has no effect.
  static Font font([] {
    const char* chosen = std::getenv("HAMSTER_FONT");
    return std::string(chosen != nullptr && *chosen != '\0' ? chosen : kDefaultFile);
  }());
  return font;
}

Font::Font(const std::string& path) {
  // Opening at the end makes tellg() give the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size > 0) {
    bytes_.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes_.data()), size)) bytes_.clear();
  }
  const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  auto info = std::make_unique<FaceInfo>();
  if (offset < 0 || stbtt_InitFont(&info->face, bytes_.data(), offset) == 0) {
    engine::Log::Warning("render: no usable font in \"" + path + "\"; labels are not drawn");
    bytes_.clear();
    return;
  }
  // The parsed face points into bytes_, so that buffer must stay unchanged as long as info_ is
  // set.
  info_ = std::move(info);
}

// Defined here because unique_ptr needs the complete FaceInfo to delete it.
Font::~Font() = default;

bool Font::HasGlyph(char32_t c) const {
  return info_ != nullptr && stbtt_FindGlyphIndex(&info_->face, static_cast<int>(c)) != 0;
}

float Font::Ascent(int pixels) const {
  if (info_ == nullptr) return 0;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->face, &ascent, &descent, &gap);
  // stb_truetype gives descent as a negative number: ascent 880 and descent -120 at 20 pixels put
  // the baseline at 20 * 880 / 1000 = 17.6.
  if (ascent - descent <= 0) return static_cast<float>(pixels);
  // The face's share above the baseline of a line one em high, as the labels measure lines.
  return static_cast<float>(pixels) * static_cast<float>(ascent) / static_cast<float>(ascent - descent);
}

const Glyph& Font::GlyphFor(char32_t c, int pixels) {
  if (info_ == nullptr || pixels <= 0) return empty_;
  const uint64_t key = (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(pixels & 0xffff);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;

  const stbtt_fontinfo& face = info_->face;
  const float scale = stbtt_ScaleForMappingEmToPixels(&face, static_cast<float>(pixels));
  const int index = stbtt_FindGlyphIndex(&face, static_cast<int>(c));
  Glyph glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face, index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face, index, scale, scale, &x0, &y0, &x1, &y1);
  glyph.width = x1 - x0;
  glyph.height = y1 - y0;
  glyph.left = x0;
  glyph.top = y0;
  if (glyph.width > 0 && glyph.height > 0) {
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    stbtt_MakeGlyphBitmap(&face, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale, scale, index);
  } else {
    // A blank character such as a space keeps its advance but has no bitmap.
    glyph.width = glyph.height = 0;
  }
  const size_t size = glyph.coverage.size() + sizeof(Glyph);
  if (cachedBytes_ + size > kMaxCachedBytes) {
    // This ends the life of every glyph reference handed out before.
    glyphs_.clear();
    cachedBytes_ = 0;
  }
  cachedBytes_ += size;
  return glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace render
