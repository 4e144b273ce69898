#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "hud/rules/next_level.h"

namespace hn {

/// A developer's run through whole groups of levels, each opened and then finished by the debug hook. It goes on an
/// object named "AutoTesting" in any scene, and starts by itself.
class AutoTesting : public Component {
public:
  bool testing = false;
  bool career = false;
  bool training = false;
  bool seasonal = false;
  bool survival = false;
  bool random = false;
  bool rodeo = false;
  /// Seconds from the start of a level.
  float closePopupDelay = 0.5f;
  float finishDelay = 1;
  float nextLevelDelay = 4;

  void PlayNextLevel();
  void OnFirstFrame() override;

private:
  void QueueFrom(const LevelAddress& first);

  std::deque<LevelAddress> _levels;
};

}  // namespace hn
