/*
 * Chooses typefaces, shapes text with HarfBuzz, finds line starts with ICU and renders glyphs with
 * FreeType. HarfBuzz and FreeType open the same file and face index for a Font, so a glyph index
 * from Shape or IconGlyph can go straight to Rasterize with that Font. The opened fonts, the
 * shaping buffer, the line breaker and the icon look-ups are kept in one State between calls. Even
 * look-ups can change that state, so calls must not overlap.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"

namespace hn {
namespace {

// `face` picks one typeface out of a collection: the Japanese and Chinese entries share a file and
// differ in face index and language.
struct FontFile {
  const char* name;
  int face;
  const char* language;
};

/// In the order of Font.
constexpr std::array<FontFile, 6> kFiles{{
    {"Inter-Medium.otf", 0, "en"},
    {"Inter-Bold.otf", 0, "en"},
    {"Inter-ExtraBold.otf", 0, "en"},
    {"NotoSansCJK-Bold.ttc", 0, "ja"},
    {"NotoSansCJK-Bold.ttc", 2, "zh-Hans"},
    {"materialdesignicons-webfont.ttf", 0, "en"},
}};

const FontFile& FileOf(Font font) { return kFiles[static_cast<size_t>(font)]; }
std::string PathOf(Font font) { return assets::Path(std::string("fonts/") + FileOf(font).name).string(); }

template <auto Release>
struct Releaser {
  // The release function is part of the type, so an Owned needs no stored deleter, and unique_ptr
  // does not call it for null.
  void operator()(auto* resource) const { Release(resource); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

Bitmap CopyBitmap(const FT_BitmapGlyphRec& source) {
  Bitmap bitmap{
      static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), Vec2(source.left, source.top), {}};
  for (int row = 0; row < bitmap.height; ++row) {
    // The pitch is the distance between rows and can exceed the width, so rows are copied one at a
    // time to drop the padding.
    const uint8_t* start = source.bitmap.buffer + row * source.bitmap.pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), start, start + bitmap.width);
  }
  return bitmap;
}

}  // namespace

struct Fonts::State {
  hb_font_t* Shaper(Font font) {
    auto& shaper = shapers[static_cast<size_t>(font)];
    if (!shaper) {
      const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(PathOf(font).c_str()));
      if (!blob) throw ContentError(PathOf(font), "the font cannot be read");
      const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), FileOf(font).face));
      // HarfBuzz counts references: the font holds its face and the face its blob, so the local
      // owners may let go here.
      shaper.reset(hb_font_create(face.get()));
    }
    return shaper.get();
  }

  FT_Face Face(Font font) {
    auto& face = faces[static_cast<size_t>(font)];
    if (!face) {
      FT_Face opened = nullptr;
      if (FT_New_Face(library.get(), PathOf(font).c_str(), FileOf(font).face, &opened) != 0) {
        throw ContentError(PathOf(font), "the font cannot be read");
      }
      face.reset(opened);
    }
    return face.get();
  }

  // Must stay above `faces`. Members are destroyed in reverse order, and FT_Done_FreeType also
  // frees the faces still open, which would then be released twice.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  std::array<Owned<FT_FaceRec_, FT_Done_Face>, kFiles.size()> faces;
  std::array<Owned<hb_font_t, hb_font_destroy>, kFiles.size()> shapers;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::unique_ptr<icu::BreakIterator> breaker;
  std::string breakerLanguage;
  std::map<std::string, uint32_t> icons;
};

Fonts::Fonts() : _state(std::make_unique<State>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  _state->library.reset(library);
}

Fonts::~Fonts() = default;

Font Fonts::FontFor(char32_t character, FontWeight weight, std::string_view language) {
  // Relies on FontWeight counting in the same order as the first three fonts.
  const auto latin = static_cast<Font>(weight);
  hb_codepoint_t glyph = 0;
  if (character < 0x80 || hb_font_get_nominal_glyph(_state->Shaper(latin), character, &glyph)) return latin;
  // Only the exact code "zh" selects the Chinese forms; any other language gets the Japanese ones.
  return language == "zh" ? Font::kChinese : Font::kJapanese;
}

std::vector<ShapedGlyph> Fonts::Shape(Font font, std::u16string_view text, size_t start, size_t end, bool evenDigits) {
  hb_font_t* shaper = _state->Shaper(font);
  hb_buffer_t* buffer = _state->buffer.get();
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the range marked in it, so HarfBuzz sees the neighbouring
  // characters and clusters count from the start of the text, not of the range.
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(start), static_cast<int>(end - start));
  hb_buffer_set_language(buffer, hb_language_from_string(FileOf(font).language, -1));
  // Fills in only what is still unset, here script and direction, so the language has to be set
  // before it.
  hb_buffer_guess_segment_properties(buffer);
  const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), evenDigits, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(shaper, buffer, &tabular, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Positions come in font units, as no other scale is set: an advance of 500 in a font of 1000
  // units per em becomes 0.5.
  const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                 Vec2(positions[i].x_offset, positions[i].y_offset) / em};
  }
  return glyphs;
}

std::vector<bool> Fonts::LineStarts(std::u16string_view text, std::string_view language) {
  if (_state->breakerLanguage != language) {
    // The strict rules keep small kana and the long vowel mark off the start of a line.
    const std::string locale = std::string(language) + (language == "ja" ? "@lb=strict" : "");
    UErrorCode status = U_ZERO_ERROR;
    _state->breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale.c_str()), status));
    _state->breakerLanguage = language;
  }
  // One more than the text is long, because the breaker also reports the text's end as a boundary.
  std::vector<bool> starts(text.size() + 1);
  if (!_state->breaker) return starts;
  const icu::UnicodeString unicode(text.data(), static_cast<int32_t>(text.size()));
  // The breaker refers to this string without owning it; each call sets a new one before it
  // iterates.
  _state->breaker->setText(unicode);
  // Starts with the first boundary after 0, so position 0 stays unmarked.
  for (int32_t at = _state->breaker->next(); at != icu::BreakIterator::DONE; at = _state->breaker->next()) {
    starts[static_cast<size_t>(at)] = true;
  }
  return starts;
}

std::optional<uint32_t> Fonts::IconGlyph(const std::string& name) {
  const auto [entry, isNew] = _state->icons.try_emplace(name);
  // A name that is not found keeps the 0 it was created with, so a failed look-up is remembered
  // too.
  if (isNew) hb_font_get_glyph_from_name(_state->Shaper(Font::kIcons), name.c_str(), -1, &entry->second);
  return entry->second != 0 ? std::optional(entry->second) : std::nullopt;
}

Bitmap Fonts::Rasterize(Font font, uint32_t glyph, int pixels, float outline) {
  FT_Face face = _state->Face(font);
  FT_Glyph image = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &image) != 0) {
    return {};
  }
  if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(_state->library.get(), &stroker) == 0) {
    // FreeType takes the radius in 64ths of a pixel: 1.5 becomes 96.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Replaces the glyph by its outer border, which is rendered filled and so gives the thickened
    // shape; the unstroked glyph is freed.
    FT_Glyph_StrokeBorder(&image, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  const bool rendered = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Ownership is taken only now because rendering swaps the glyph for a new one; if it fails, the
  // old one is still here to be freed.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(image);
  return rendered ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image)) : Bitmap{};
}

}  // namespace hn
