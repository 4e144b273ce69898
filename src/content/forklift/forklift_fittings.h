#pragma once

#include "content/forklift/forklift_design.h"

namespace hn {

class Forklift_Controller;

/// Adds all that a forklift carries in a level: driver, cameras, lights, smoke, sounds, guides and sensors.
void AddForkliftFittings(Forklift_Controller& forklift, const ForkliftDesign& design);

}  // namespace hn
