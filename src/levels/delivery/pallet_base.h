#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

class LevelManager;
class MeshRenderer;

/// A pallet as the level knows it. Its object's first child anchors the delivery tick, its second the pickup marker.
class palletBase : public Component {
public:
  int _weight = 0;  ///< What scales show.

  Object& MarkerAnchor() const { return Owner().Child(1); }

  /// Reversed mode: blinks, then vanishes.
  void DeliverMe();
  void StopDeliveringMe();
  /// The loot pallet was lifted.
  void CollectMe();

  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Routine Blink();
  void SetVisible(bool visible);

  std::vector<Handle<MeshRenderer>> listOfChildren;
  Handle<LevelManager> _lm;
  RoutineHandle _blink;
};

}  // namespace hn
