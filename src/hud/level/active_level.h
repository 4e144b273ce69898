#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "hud/level/find_cache.h"
#include "hud/rules/challenge_rules.h"
#include "hud/rules/level_bonuses.h"
#include "hud/rules/next_level.h"
#include "player/missions/power_up_timers.h"

namespace hn {

class Forklift_Controller;
class LevelManager;
class RodeoLevelManager;
class SurvivalManager;
class UICameraRotateDrag;

/// The level under the HUD: what kind it is, who runs it, and the bonuses that the player brought to it.
class ActiveLevel : public FindCache {
public:
  Handle<LevelManager> _lm;        ///< Absent in a rodeo.
  Handle<RodeoLevelManager> _rlm;  ///< Only in a rodeo.
  Handle<SurvivalManager> survival;
  Handle<Forklift_Controller> _fController;
  Handle<UICameraRotateDrag> _cameraScript;

  LevelKind kind = LevelKind::Career;
  LevelAddress address;
  Season _season = Season::None;
  Difficulty _currentDifficulty = Difficulty::Normal;
  LevelBonuses bonuses;
  /// "active" or "Inactive" for each power-up, as it was when the level started.
  std::array<std::string, kPowerUpCount> _activePowerUps;
  // Text keys of the challenges that each season words in its own way.
  std::string _collectForkString;
  std::string _forkInTimeString;
  std::string _posterString;
  std::string _crack2String;

  /// Reads all of the above but the forklift and the bonuses from the scene and the player data.
  void Identify();
  /// Works out the bonuses, lengthens the time limits and gives the forklift its magnet.
  void CheckForActivePowerUps();
  /// Paints the learner's decal on the forklift.
  void ShowLearnerDecal() const;

  bool Is(LevelKind other) const { return kind == other; }
  bool IsSeasonal() const { return _season != Season::None; }
  bool IsZen() const { return _currentDifficulty == Difficulty::Zen; }
  bool DrivesReachTruck() const;
  int StoredProgress() const;
  ChallengeLimits Limits() const;

  /// What a training or a rodeo asks for.
  std::string Objective() const;
  /// Empty outside the career and the seasons.
  std::string WarehouseName() const;
  std::string LevelName() const;

private:
  void SetChallengeStringsAccordingToSeason();
};

}  // namespace hn
