#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "forklift/forklift_controller.h"
#include "playtest/autopilot/planning/road.h"
#include "playtest/driver.h"

namespace hn::autopilot {

/// Around the solid colliders on and below `object`, in the unscaled space of `frame`.
Bounds SolidBounds(Object& object, const Transform& frame);

/// The forklift as its driver knows it: its measures, its instruments, and a gamepad to work it with.
class Truck {
public:
  /// In its own space, with the forks down.
  struct Measures {
    Bounds body;
    Bounds backrest;
    Bounds tines;
    float wheelbase = 0;
  };

  /// The lift at which the forks clear kerbs and the foot of a ramp.
  static constexpr float kTravelLift = 0.3f;
  /// m/s. Faster than this, and no more than this above the wanted speed, a load is braked softly.
  static constexpr float kEasedBraking = 0.5f;

  Truck(Driver& driver, Forklift_Controller& forklift);

  Object& GetObject() const { return _forklift->Owner(); }
  const Measures& GetMeasures() const { return _measures; }
  Handling GetHandling() const;
  float HighestLift() const { return _forklift->forks._maximumHeight; }

  Pose GetPose() const { return Pose::Of(GetObject().World()); }
  /// Negative in reverse.
  float Speed() const;
  /// The curvature that the wheels are set to.
  float Curvature() const;
  float Lift() const;
  bool IsLiftAt(float lift) const;
  /// Until the forks are up at `lift`; 0 when they are there or above it.
  float SecondsToRaise(float lift) const;
  bool IsUpright() const { return GetObject().Up().y > 0.9f; }

  /// The body on its forks, if any.
  Object* Load() const { return _load; }
  void SetLoad(Object* load) { _load = load; }
  /// In its own space, as if the forks were down.
  Bounds LoadBounds() const;
  Footprint GetFootprint() const;
  /// With a load of those bounds in place of its own.
  Footprint FootprintWith(const Bounds& load) const;

  /// For a load that rolls.
  float speedLimit = 100;

  // What the driver wants. `Work` presses the gamepad accordingly, and must be called for every frame.
  float wantedSpeed = 0;
  float wantedCurvature = 0;
  float wantedLift = 0;
  void Work();
  void LetGo();

private:
  float SteeringAngle() const;
  float LiftStep() const;

  Driver& _driver;
  Handle<Forklift_Controller> _forklift;
  Handle<Object> _load;
  Measures _measures;
};

}  // namespace hn::autopilot
