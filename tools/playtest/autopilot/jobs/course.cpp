/*
 * Steers a trigger carried by the truck or its load into the level's own triggers: first each
 * checkpoint that is left, then the finish bay. Both jobs measure the tagged collider in the
 * truck's space and hand it to the navigator as the part that has to get inside the target.
 */
#include "playtest/autopilot/jobs/course.h"

#include "levels/delivery/checkpoint.h"
#include "levels/tags.h"
#include "playtest/autopilot/failure.h"

namespace hn::autopilot {
namespace {

Bounds TriggerBounds(Object& object) { return object.Get<Collider>()->Placed().GetBounds(); }

/// In the truck's space.
Bounds Probe(const Truck& truck, const char* tag) {
  const Object* object = Scenes().FindWithTag(tag);
  if (!object) throw Failure(std::string("nothing bears the tag ") + tag);
  Bounds bounds;
  for (Vec3 corner : object->Get<Collider>()->Placed().Corners()) {
    bounds.Add(truck.GetObject().InverseTransformPoint(corner));
  }
  return bounds;
}

}  // namespace

void PassCheckpoints(Crew& crew, const DeliveryFlow& flow, const char* tag) {
  for (int next = flow._currentCheckpoint; next >= 0 && next < std::ssize(flow._Checkpoints);
       next = flow._currentCheckpoint) {
    Object& gate = flow._Checkpoints[next]->Owner();
    // A gate is passed when the flow moves its index on, not when the truck gets to a spot. The
    // probe is measured anew for each gate, so a load that has shifted is taken as it sits now.
    crew.navigator.DriveInto(gate, TriggerBounds(gate), Probe(crew.truck, tag),
                             [&] { return flow._currentCheckpoint != next; });
  }
}

void Park(Crew& crew, const DeliveryFlow& flow) {
  const auto isShown = [&] { return flow._finishLocation && flow._finishLocation->IsActiveInHierarchy(); };
  if (!crew.cab.WaitUntil(isShown, 10)) throw Failure("the job is done, but the level does not end");
  Object& bay = *flow._finishLocation;
  // No state counts as arrival here, so if this call returns at all, the level has not ended and
  // the throw below reports it.
  crew.navigator.DriveInto(bay, TriggerBounds(bay), Probe(crew.truck, tags::kFinishCollider), [] { return false; });
  throw Failure("parking does not end the level");
}

}  // namespace hn::autopilot
