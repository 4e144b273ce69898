/*
 * Pairs switches with the doors they work, so that routes can be planned around shut doors. The
 * constructor keeps just the parts whose _bd is set, and the other methods follow that pointer
 * without a check. RemoveFrom and AddSwitches change the surroundings or map passed in, while
 * SwitchToward works on a copy.
 */
#include "playtest/autopilot/driving/doors.h"

#include "playtest/autopilot/planning/travel_field.h"

namespace hn::autopilot {

Doors::Doors() {
  for (BigDoor* part : Scenes().FindComponents<BigDoor>()) {
    if (part->_bd) _switches.emplace_back(part);
  }
}

bool Doors::AnyMoves() const {
  return std::ranges::any_of(_switches, [](const BigDoor* button) {
    return button->_bd->_state == BigDoor::State::Opening || button->_bd->_state == BigDoor::State::Closing;
  });
}

void Doors::RemoveFrom(Surroundings& surroundings) const {
  for (const BigDoor* button : _switches) surroundings.Remove(button->_bd->Owner());
}

bool Doors::AddSwitches(ObstacleMap& map, const Truck& truck, const Object* except) const {
  const Footprint footprint = truck.GetFootprint();
  bool added = false;
  for (const BigDoor* button : _switches) {
    const PlacedShape pad = button->Owner().Get<Collider>()->Placed();
    // A pad under the truck stays off the map, or the truck would start out inside an obstacle.
    const bool standsOnIt = footprint.DistanceTo(truck.GetPose(), Flat(pad.position)) < pad.GetBounds().Size().x * 0.6f;
    if (&button->Owner() == except || standsOnIt) continue;
    map.Add(Outline(pad.Corners()));
    added = true;
  }
  return added;
}

BigDoor* Doors::SwitchToward(const std::vector<Goal>& goals, const Surroundings& surroundings, const Pose& from) const {
  if (_switches.empty()) return nullptr;
  Surroundings opened = surroundings;
  RemoveFrom(opened);
  std::vector<Vec2> targets;
  for (const Goal& goal : goals) targets.push_back(goal.pose.position);
  const TravelField toGoals(opened.Map(), targets);
  // Here the doors stay as they are, so a switch behind a shut door does not look close.
  const TravelField fromTruck(surroundings.Map(), {from.position});

  BigDoor* best = nullptr;
  // Null remains unless some way is shorter than this. A switch 2 m off whose door is 10 m from
  // the goals scores 32; one 8 m off whose door is 3 m from them scores 17 and wins.
  float shortest = TravelField::kUnreachable;
  for (BigDoor* button : _switches) {
    if (button->_bd->_state == BigDoor::State::Open) continue;
    // The door counts for more than its switch, or a handy switch would open a door that leads nowhere.
    const float way = fromTruck.DistanceTo(Flat(button->Owner().Position())) +
                      3 * toGoals.DistanceTo(Flat(button->_bd->Owner().Position()));
    if (way < shortest) {
      shortest = way;
      best = button;
    }
  }
  return best;
}

}  // namespace hn::autopilot
