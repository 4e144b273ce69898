#pragma once

#include "engine/scene/component.h"

namespace hn {

/// The parking place: the level ends when the forklift enters it.
class FinishLine : public Component {
public:
  void OnTriggerEnter(Object& other) override;

private:
  bool _fired = false;
};

}  // namespace hn
