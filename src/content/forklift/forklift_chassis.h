#pragma once

#include "content/forklift/forklift_design.h"

namespace hn {

class Forklift_Controller;

/// Makes the model on the controller's object a vehicle: body, colliders, wheels, and the joints of the forks.
void AddForkliftChassis(Forklift_Controller& forklift, const ForkliftDesign& design);

}  // namespace hn
