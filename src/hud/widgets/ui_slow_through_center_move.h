#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace hn {

/// A banner that rushes in from the right, lingers as it crosses the centre, and rushes out to the left.
class UISlowThroughCenterMove : public Component {
public:
  float startX = 1500;
  float endX = -1500;
  float centerX = 0;
  float centerDrift = 120;
  float fastToCenterDuration = 0.35f;
  float slowCenterDuration = 1;
  float fastOutDuration = 0.35f;

  /// Shows the banner, and hides it when it has passed.
  void Play();

private:
  Routine Cross();
  Routine MoveTo(float x, float seconds, Ease ease);
};

}  // namespace hn
