#pragma once

#include <string_view>
#include <vector>

#include "content/forklift/forklift_design.h"
#include "engine/scene/object.h"

namespace hn {

class CustomizationComponent;

/// The group of that name in a forklift's model. Throws `ContentError` when there is none.
Object& PartOf(Object& truck, std::string_view name);
/// All groups of that name.
std::vector<Object*> PartsOf(Object& truck, std::string_view name);

/// Gives `truck` its model, and a customisation component that knows its paints, decals and upgrade parts.
CustomizationComponent& AddForkliftLooks(Object& truck, const ForkliftDesign& design, int type);

}  // namespace hn
