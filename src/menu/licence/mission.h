#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "menu/licence/mission_rows.h"
#include "menu/widgets/parts.h"

namespace hn {

/// The row of one mission. `MakeAvailable` fills it; the other two change its look from there.
class Mission : public Component {
public:
  Handle<Label> _missionText;
  Handle<Label> _missionStatusText;
  Handle<ProgressBar> _missionProgressBar;
  Color _nameColor;
  Color _completeNameColor;

  /// The mission itself, until it is claimed.
  Handle<Object> _missionAvailableState;
  /// The part of that which the claim button replaces.
  Handle<Object> _missionAvailableBG;
  Handle<Object> _missionCompletedState;
  Handle<Object> _missionClaimedState;
  /// By `MissionIcon`.
  Objects missionIcons;

  void MakeAvailable(const MissionRow& row) const;
  void MakeCompleted() const;
  void MakeClaimed() const;
};

}  // namespace hn
