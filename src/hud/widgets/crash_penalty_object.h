#pragma once

#include "engine/scene/object.h"
#include "engine/ui/prepared_tween.h"

namespace hn {

/// The burst that marks, for a moment, what the forklift has hit.
class CrashPenaltyObject : public Component {
public:
  Handle<PreparedTween> _ta;  ///< Fades it.
  Handle<PreparedTween> _tp;  ///< Lifts it.
  Handle<Object> _ps;         ///< Sparks that fly whenever it is shown.
  float baseDeactivateTime = 1;

  void ShowAt(Object& obstacle);
  void Activate();
  void Deactivate() { Owner().SetActive(false); }

  void OnUpdate() override;

private:
  float deactivateTime = 0;
};

}  // namespace hn
