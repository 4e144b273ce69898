#pragma once

#include <string>

namespace hn {

/// What the chosen operator brings to a level. The menu writes it; the forklift and the HUD read it.
struct OperatorBonuses {
  float _operatorBonus_cash = 0;      ///< A fraction, added to the level's cash multiplier.
  float _operatorBonus_xp = 0;        ///< Percent.
  float _operatorBonus_speed = 0;     ///< Percent.
  float _operatorBonus_handling = 0;  ///< Percent.

  bool _adrenalineRush = false;
  bool _allOrNothing = false;
  bool _timeAdvantaged = false;
  bool _crashProof = false;
  bool _overtimeTrained = false;
  bool _alphabeticSavvy = false;
  bool _riskTaker = false;
  bool _magnet = false;

  float OperatorBonus_Cash() const { return _operatorBonus_cash; }
  float OperatorBonus_Xp() const { return _operatorBonus_xp; }
  float OperatorBonus_Speed() const { return _operatorBonus_speed; }
  float OperatorBonus_Handling() const { return _operatorBonus_handling; }

  bool AdrenalineRush() const { return _adrenalineRush; }
  bool AllOrNothing() const { return _allOrNothing; }
  bool TimeAdvantaged() const { return _timeAdvantaged; }
  bool CrashProof() const { return _crashProof; }
  bool OvertimeTrained() const { return _overtimeTrained; }
  /// The trait's name is all it shows: no level rule reads it.
  bool AlphabeticSavvy() const { return _alphabeticSavvy; }
  bool RiskTaker() const { return _riskTaker; }
  bool Magnet() const { return _magnet; }

  bool operator==(const OperatorBonuses&) const = default;
};

/// What passes from the menu to a level and back. None of it is saved.
struct RunState {
  // The level to play.
  int _currentLevel = 0;
  int _currentResourcesLevel = 0;            ///< The level's number within its resources scene.
  std::string _currentResourcesScene = "0";  ///< "1" to "10", "training", "winter" and so on.
  int _goToLevelSelection = 0;               ///< Which list the menu opens next.

  // Carried from level to level.
  OperatorBonuses bonuses;
  float _currentCameraZoom = 0;
  bool _lightsWasOn = false;
  bool _gamepadControlsDiscarded = false;
  bool _postersSaveMigrated = false;

  // A new player's first run.
  bool _justCreatedFirstSave = true;
  bool thisIsFirstSession = false;
  bool _wasNeverInMenu = false;
  float _sessionStartTime = 0;  ///< Real seconds since start-up at which the save was created.

  // What the menu has shown.
  float _previousStars = 0;
  float _previousTotalXp = 0;
  bool _visitedLicenseScreenThisSession = false;
  bool _newsSectionIsVisible = true;

  // Pacing of the review question.
  int levelsPlayedThisSession = 0;
  bool _askForReviewInMenu = false;
  bool _playerDeclinedThisSession = false;

  // Switches of the developer menu.
  bool _allowDebugLevelFinish = false;
  bool _fastCompleteLevels = false;
  bool _forceUnlockSpecialWarehouse = false;
  bool _easyShowMyinMenu = false;
  std::string _forceSeason;

  int LevelId() const { return _currentLevel; }
  int ResourcesLevelId() const { return _currentResourcesLevel; }
  const std::string& ResourcesSceneId() const { return _currentResourcesScene; }
  float PreviousStars() const { return _previousStars; }
  float PreviousTotalXp() const { return _previousTotalXp; }
  bool AllowDebugLevelFinish() const { return _allowDebugLevelFinish; }

  bool _GoToTutorialFirst() const { return _justCreatedFirstSave; }
  void RemoveJustCreatedSaveFlag() { _justCreatedFirstSave = false; }
  bool _StartTutorialInMenu() const { return _wasNeverInMenu; }

  static constexpr int CheckIfUnlockingNewWarehouse() { return 0; }
  static constexpr int CheckIfUnlockingNewGameMode() { return 3; }
};

}  // namespace hn
