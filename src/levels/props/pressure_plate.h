#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Swings the hinge on its object between two angles.
class Mechanism : public Component {
public:
  bool _HingeJointControl = true;
  int _minimumPosition = 0;  ///< Degrees.
  int _maximumPosition = 0;

  void Activate() { SwingTo(_maximumPosition); }
  void Deactivate() { SwingTo(_minimumPosition); }

private:
  void SwingTo(int degrees);
};

/// Works a mechanism while a weight holds its object below its parent.
class PressurePlate : public Component {
public:
  Handle<Object> _TriggerObject;  ///< Shown while it is active.
  Handle<Mechanism> _Mechanism;
  bool _isActivated = false;
  float _actionDelayBase = 1;  ///< Seconds.

  void Activate() { SetActivated(true); }
  void Deactivate() { SetActivated(false); }

  void OnUpdate() override;

private:
  void SetActivated(bool activated);

  float _actionDelayCurrent = 1;
};

}  // namespace hn
