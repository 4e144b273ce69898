/*
 * Switches one mission row between its available, completed and claimed looks by showing and
 * hiding its objects.
 */
#include "menu/licence/mission.h"

namespace hn {

void Mission::MakeAvailable(const MissionRow& row) const {
  _missionText->SetText(row.text);
  _missionText->color = _nameColor;
  _missionStatusText->SetText(row.statusText);
  _missionProgressBar->SetValue(row.progress);
  ShowOnly(missionIcons, static_cast<int>(row.icon));
  SetAllShown({_missionAvailableState, _missionAvailableBG}, true);
  // Undoes what MakeCompleted and MakeClaimed show, so the same row can be filled again with a new
  // mission.
  SetAllShown({_missionCompletedState, _missionClaimedState}, false);
}

void Mission::MakeCompleted() const {
  _missionText->color = _completeNameColor;
  _missionProgressBar->SetValue(1);
  Show(_missionCompletedState);
  Hide(_missionAvailableBG);
}

void Mission::MakeClaimed() const {
  SetAllShown({_missionAvailableState, _missionCompletedState}, false);
  Show(_missionClaimedState);
}

}  // namespace hn
