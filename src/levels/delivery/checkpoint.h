#pragma once

#include "engine/scene/object.h"

namespace hn {

/// One gate of a course. A training passes it with the forklift, a rodeo with its pallet.
class checkpoint : public Component {
public:
  Handle<Object> _ActiveState;
  Handle<Object> _CollectedState;

  void ActivateThisCheckpoint() { Show(true, false); }
  void CollectCheckpoint();
  void HideCheckpointTotally() { Show(false, false); }

  void OnTriggerEnter(Object& other) override;

private:
  void Show(bool active, bool collected);

  bool _fired = false;
};

}  // namespace hn
