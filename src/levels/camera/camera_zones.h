#pragma once

#include "engine/scene/object.h"

// Components for trigger colliders, by which a level talks to the camera rig.
namespace hn {

class UICameraRotateDrag;

/// Has the camera look ahead of the truck while the truck or a pallet is in the zone.
class CameraTrigger : public Component {
public:
  void OnTriggerEnter(Object& other) override { LookAhead(other, {0, 0.5f, 2}); }
  void OnTriggerExit(Object& other) override { LookAhead(other, Vec3(0)); }

private:
  void LookAhead(const Object& other, Vec3 modifier);

  Handle<UICameraRotateDrag> _rig;
};

/// Tells the rig that the truck has come into the warehouse, or left it.
class InOutManager : public Component {
public:
  bool _InTrigger = false;
  bool _OutTrigger = false;

  void OnFirstFrame() override;
  void OnTriggerEnter(Object& other) override;

private:
  Handle<UICameraRotateDrag> _rig;
};

}  // namespace hn
