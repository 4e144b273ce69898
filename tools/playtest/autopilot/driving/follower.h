#pragma once

#include <functional>
#include <vector>

#include "playtest/autopilot/driving/truck.h"

namespace hn::autopilot {

/// Keeps a truck on a path, a frame at a time.
class Follower {
public:
  /// The speed allowed at a pose, apart from what the turn allows.
  using SpeedLimit = std::function<float(const Pose&)>;

  struct Mark {
    Pose pose;
    float curvature = 0;
    float direction = 1;
    float along = 0;    ///< Metres from the start, whichever way they are driven.
    float speed = 0;    ///< Never negative.
    float seconds = 0;  ///< From the start, if all goes to plan.
  };

  Follower(Truck& truck, const Path& path, const SpeedLimit& limit);

  /// Sets the truck's wanted speed and curvature, the speed to no more than `cap`.
  void Steer(float cap);

  /// The truck stands at the end.
  bool HasArrived() const { return _at + 1 >= _marks.size(); }
  float Remaining() const { return _marks.back().along - _marks[_at].along; }
  /// How far the corners of the truck may be from where they should be.
  float Error() const { return _error; }
  /// From the truck on.
  std::span<const Mark> Ahead() const { return std::span(_marks).subspan(_at); }

private:
  void PlanSpeeds(const SpeedLimit& limit);
  void FindEndOfLeg();
  /// Within this leg.
  float CurvatureAt(float along) const;

  Truck& _truck;
  std::vector<Mark> _marks;
  std::size_t _at = 0;
  std::size_t _endOfLeg = 0;  // the last mark before a change of gear
  int _framesAtStart = 0;
  bool _rolling = false;
  float _error = 0;
};

}  // namespace hn::autopilot
