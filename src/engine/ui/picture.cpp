/*
 * A file is checked before an icon, an icon in the font before its art, and an empty picture
 * passes.
 */
#include "engine/ui/picture.h"

#include "engine/core/assets.h"
#include "engine/scene/application.h"
#include "engine/ui/text/fonts.h"

namespace hn {

bool Picture::Exists() const {
  if (!file.empty()) return assets::Exists(file);
  return icon.empty() || App().Get<Fonts>().IconGlyph(icon) || assets::Exists(IconPath(icon));
}

}  // namespace hn
