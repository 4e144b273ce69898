#pragma once

#include <memory>

#include "hud/ui_sprites.h"

namespace hn {

/// The square pictures "Operator_N", "Forklift_N_PAINT" and "Decal_N". The first two kinds are rendered from the
/// models when they are first shown. Every call in a run gives the same library.
std::shared_ptr<UISpriteLibrary> TilePictures();

}  // namespace hn
