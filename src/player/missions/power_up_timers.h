#pragma once

#include <array>
#include <string>

namespace hn {

enum PowerUpIndex {
  POWERUP_DOUBLE_CASH,
  POWERUP_DOUBLE_LETTERS,
  POWERUP_DOUBLE_XP,
  POWERUP_MAGNET,
  POWERUP_DOUBLE_LOOT,
  POWERUP_NO_OBSTACLES,
  POWERUP_EXTRA_TIME,
  POWERUP_NO_ADS,
};
inline constexpr int kPowerUpCount = 8;

/// When each power-up ends, as a local date-time text kept in the preferences; "0" while it is off.
class PowerUpTimers {
public:
  PowerUpTimers();

  bool IsActive(int index);
  /// The end time, or "0" if it has passed.
  std::string GetPowerUpStatus(int index);
  void ActivatePowerUp(int index, const std::string& endTime);

  void LoadPowerUpStatus();
  /// Turns off those that have ended, and those whose text is no time.
  void UpdatePowerUpState();
  void SavePowerUpStatus();

private:
  std::array<std::string, kPowerUpCount> _currentPowerUpsResetTimesDataTable;
};

}  // namespace hn
