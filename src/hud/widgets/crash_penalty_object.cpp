#include "hud/widgets/crash_penalty_object.h"

#include "engine/scene/application.h"
#include "engine/ui/world_anchor.h"

namespace hn {

void CrashPenaltyObject::ShowAt(Object& obstacle) {
  // By its place, since an obstacle may vanish when it is hit.
  Owner().Get<WorldAnchor>()->point = obstacle.Position() + kUp * 0.6f;
  Activate();
}

void CrashPenaltyObject::Activate() {
  Owner().SetActive(true);
  deactivateTime = baseDeactivateTime;
  _ta->Restart();
  _tp->Restart();
  _ps->SetActive(false);
  _ps->SetActive(true);
}

void CrashPenaltyObject::OnUpdate() {
  deactivateTime -= Time().delta;
  if (deactivateTime <= 0) Deactivate();
}

}  // namespace hn
