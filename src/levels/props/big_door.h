#pragma once

#include <vector>

#include "engine/physics/driven_joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hn {

/// A door that slides along its parent's z, or, with `_bd` set, a trigger that works one.
class BigDoor : public Component {
public:
  enum class State { Closed, Open, Closing, Opening, Blocked };

  /// The door's local z when it is shut, and how far it slides from there.
  static constexpr float kClosedZ = 3.54f;
  static constexpr float kTravel = 3.3f;

  Handle<BigDoor> _bd;
  bool ToggleDoorNow = false;
  State _state = State::Closed;
  Handle<DrivenJoint> _doorJoint;
  /// The leading panels, hidden once they are in the wall.
  Handle<MeshRenderer> _wing1;
  Handle<MeshRenderer> _wing2;
  std::vector<Handle<MeshRenderer>> _meshElementsToHide;

  /// A door on the move finishes that move.
  void ToggleDoor();
  void OpenDoor() { _state = State::Opening; }
  void CloseDoor() { _state = State::Closing; }
  void ToggleDoorVisibility();

  void OnUpdate() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

private:
  float _targetOpenPosition = 0;
  float _targetClosePosition = 0;
  bool _elementsHidden = false;
  int _forkliftParts = 0;  ///< Within the trigger.
};

}  // namespace hn
