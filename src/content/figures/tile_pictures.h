#pragma once

namespace hn {

/// Registers the run's sprite library: "Operator_N", "Forklift_N" and "Decal_N". The first two are rendered from the
/// models when they are first shown. All are square.
void RegisterTilePictures();

}  // namespace hn
