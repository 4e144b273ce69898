/*
 * Advances the game frame by frame for the driving code, and turns the end of a level or a tipped
 * truck into an exception. Waiting, lifting and pressing all go through Tick, so LevelOver or
 * Failure can come out of any of them.
 */
#include "playtest/autopilot/driving/cab.h"

#include <fmt/format.h>

#include "playtest/autopilot/failure.h"

namespace hn::autopilot {

Cab::Cab(Driver& driver, Forklift_Controller& forklift, std::function<bool()> attend)
    : truck(driver, forklift), surroundings(truck), _driver(driver), _attend(std::move(attend)) {}

void Cab::Tick() {
  truck.Work();
  const double before = Time().now;
  _driver.Frames();
  // Only this frame counts. Time that _attend spends on a pop-up is left out, so it does not use
  // up a WaitUntil timeout.
  _seconds += Driver::kFrame;
  if (!_attend()) throw LevelOver();
  // The world goes on behind a pop-up.
  traffic.Watch(std::max(static_cast<float>(Time().now - before), Driver::kFrame));
  if (!truck.IsUpright()) throw Failure("the truck tipped over");
}

void Cab::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Cab::WaitUntil(const std::function<bool()>& condition, float timeout) {
  truck.wantedSpeed = 0;
  for (const float end = _seconds + timeout; !condition(); Tick()) {
    if (_seconds >= end) return false;
  }
  return true;
}

void Cab::Stop() {
  WaitUntil([&] { return std::abs(truck.Speed()) < 0.03f; }, 4);
}

void Cab::SetLift(float lift) {
  truck.wantedLift = lift;
  if (!WaitUntil([&] { return truck.IsLiftAt(lift); }, 12)) {
    throw Failure(fmt::format("the forks are held at {:.2f} m on their way to {:.2f} m", truck.Lift(), lift));
  }
}

void Cab::Press(Pad button) {
  // Held for one frame and released in the next, so the button is up again for another press.
  for (float value : {1, 0}) {
    _driver.SetPad(button, value);
    Tick();
  }
}

}  // namespace hn::autopilot
