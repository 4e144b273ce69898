#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/autopilot/driving/surroundings.h"
#include "playtest/autopilot/driving/traffic.h"

namespace hn::autopilot {

/// Thrown out of whatever the autopilot is doing when the level ends, well or badly.
struct LevelOver {};

/// The driver's seat: the truck, what can be seen from it, and the passing of time.
class Cab {
public:
  /// `attend` deals with the screen after every frame, and tells whether the level is still on.
  Cab(Driver& driver, Forklift_Controller& forklift, std::function<bool()> attend);
  ~Cab() { truck.LetGo(); }

  /// Works the controls for one frame.
  void Tick();
  /// Standing still.
  void Wait(float seconds);
  /// Standing still. False when the time ran out.
  bool WaitUntil(const std::function<bool()>& condition, float timeout);
  void Stop();
  /// Waits until the forks are there. Throws when they are held up.
  void SetLift(float lift);
  void Press(Pad button);

  /// Of game time, since the autopilot took over.
  float Seconds() const { return _seconds; }

  Truck truck;
  Surroundings surroundings;
  Traffic traffic;

private:
  Driver& _driver;
  std::function<bool()> _attend;
  float _seconds = 0;
};

}  // namespace hn::autopilot
