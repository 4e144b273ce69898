/*
 * Turns a plate's height into an on or off state and passes each change to a shown object, a
 * mechanism's hinge and the click sound.
 */
#include "levels/props/pressure_plate.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/application.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kPressedHeight = -0.05f;

}  // namespace

void Mechanism::SwingTo(int degrees) {
  if (_HingeJointControl) Owner().Get<HingeJoint>()->spring.targetPosition = static_cast<float>(degrees);
}

void PressurePlate::OnUpdate() {
  const bool pressed = Owner().LocalPosition().y < kPressedHeight;
  // The delay runs only while height and state disagree, and a brief disagreement keeps what it
  // has used up.
  if (pressed == _isActivated || (_actionDelayCurrent -= Time().delta) > 0) return;
  _actionDelayCurrent = _actionDelayBase;
  SetActivated(pressed);
}

void PressurePlate::SetActivated(bool activated) {
  _isActivated = activated;
  if (_TriggerObject) _TriggerObject->SetActive(activated);
  if (_Mechanism) activated ? _Mechanism->Activate() : _Mechanism->Deactivate();
  Sound().PlaySelectedSound("plate_click", 0);
}

}  // namespace hn
