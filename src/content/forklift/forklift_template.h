#pragma once

#include "engine/scene/application.h"

namespace hn {

class CustomizationComponent;

/// Offers the drivable forklifts as the templates "0" to "9". See docs/forklifts.md.
void RegisterForklifts(Application& app);

/// A forklift to look at: no physics, no driver, no sound.
struct DisplayForklift {
  /// Its origin is on the floor under the middle of the truck, which faces +z.
  Object& model;
  CustomizationComponent& customization;
  /// The forks are down at a local y of -0.1, and rise with it.
  Object& forkElement;
  /// Where the origin of a pallet on the forks is.
  Object& palletRoot;
};

DisplayForklift BuildDisplayForklift(Object& parent, int type);

}  // namespace hn
