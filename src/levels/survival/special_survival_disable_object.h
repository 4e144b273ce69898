#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Switches off an object of a warehouse that has no place in a survival round, as it is created.
class SpecialSurvivalDisableObject : public Component {
public:
  void OnCreate() override;
};

}  // namespace hn
