/*
 * Plays one of two parts. With _bd set, the component is a trigger that toggles that other door
 * when a forklift arrives. Otherwise it is the door, and OnUpdate walks the joint's target along z
 * until the measured position passes a limit and the state settles.
 */
#include "levels/props/big_door.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "levels/tags.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

// A move ends just short of its full travel, which would be 3.54 + 3.3 = 6.84, so the door need
// not reach its target exactly.
constexpr float kOpenZ = 6.7f;
constexpr float kShutZ = 3.6f;
constexpr float kWing1HiddenZ = 4.9f;
constexpr float kWing2HiddenZ = 6.0f;

}  // namespace

void BigDoor::ToggleDoor() {
  if (_state == State::Opening || _state == State::Closing) return;
  _state == State::Open ? CloseDoor() : OpenDoor();
  Sound().PlaySelectedSound("door_slide", 0);
}

void BigDoor::ToggleDoorVisibility() {
  // _elementsHidden still holds the old state here, so hidden elements are switched on.
  for (MeshRenderer* element : _meshElementsToHide) element->SetEnabled(_elementsHidden);
  _elementsHidden = !_elementsHidden;
}

// The forks and the body arrive one after the other: a slow driver would shut the door that the forks have opened.
void BigDoor::OnTriggerEnter(Object& other) {
  if (_bd && tags::IsForklift(other) && _forkliftParts++ == 0) _bd->ToggleDoor();
}

void BigDoor::OnTriggerExit(Object& other) {
  if (_bd && tags::IsForklift(other)) --_forkliftParts;
}

void BigDoor::OnUpdate() {
  if (_bd) return;
  if (std::exchange(ToggleDoorNow, false)) ToggleDoor();

  const float z = Owner().LocalPosition().z;
  const bool moving = _state == State::Opening || _state == State::Closing;
  if (moving || !_elementsHidden) {
    _wing1->SetEnabled(z <= kWing1HiddenZ);
    _wing2->SetEnabled(z <= kWing2HiddenZ);
  }
  if (_state == State::Opening) {
    _targetOpenPosition = std::max(_targetOpenPosition - Time().delta, -kTravel);
    _doorJoint->targetPosition = kForward * _targetOpenPosition;
    if (z <= kOpenZ) return;
    _state = State::Open;
    // Closing starts from where the door really stands: at z = 6.74 the target is 3.54 - 6.74 =
    // -3.2, and it climbs to 0 from there.
    _targetClosePosition = kClosedZ - z;
  } else if (_state == State::Closing) {
    _targetClosePosition = std::min(_targetClosePosition + Time().delta, 0.0f);
    _doorJoint->targetPosition = kForward * _targetClosePosition;
    if (z >= kShutZ) return;
    _state = State::Closed;
    _targetOpenPosition = kClosedZ - z;
  }
}

}  // namespace hn
