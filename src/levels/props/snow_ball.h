#pragma once

#include "engine/scene/object.h"
#include "levels/level_hud.h"

namespace hn {

/// Grows as it rolls, three times as fast on snow.
class SnowBall : public Component {
public:
  /// It counts for no challenge.
  bool _useInSandbox = false;

  float Size() const { return _currentScale; }

  void OnFirstFrame() override { _currentScale = Owner().LocalScale().x; }
  void OnFixedStep() override;
  void OnTriggerStay(Object& other) override;

private:
  Handle<LevelHud> _ui;
  Quat lastRot = kNoRotation;
  float _currentScale = 1;
  bool _isOnSnow = false;
};

}  // namespace hn
