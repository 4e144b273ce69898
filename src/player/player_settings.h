#pragma once

#include <array>

#include "player/level_ids.h"

namespace hn {

/// Slots of the settings table. The numbers are part of the save format.
enum PlayerSetting {
  SETTING_SFX_LEVEL = 0,             ///< 0 to 10.
  SETTING_MUSIC_LEVEL = 1,           ///< 0 to 10.
  SETTING_CONTROLS_MODE = 2,         ///< 0 steering wheel, 1 buttons, 2 gamepad.
  SETTING_LANGUAGE = 4,              ///< Index into the language list.
  SETTING_WHEEL_SENSITIVITY = 6,     ///< The wheel's range: 0 360 degrees, 1 180, 2 720, 3 1080.
  SETTING_QUALITY = 8,               ///< 0 ultra, 1 high, 2 medium, 3 low.
  SETTING_DIFFICULTY = 9,            ///< A `Difficulty`.
  SETTING_FRAME_RATE = 10,           ///< 0 60 frames a second, 1 30, 2 120.
  SETTING_RATE_PROMPT = 11,          ///< 0 never asked, 1 "later", 2 rated.
  SETTING_DEFAULT_CAMERA = 12,       ///< 0 iso, 1 top, 2 first person.
  SETTING_INVERT_FORKS = 13,         ///< 1 swaps the up and down buttons.
  SETTING_SKIP_PARKING = 14,         ///< 1 finishes a level without parking.
  SETTING_STEERING_TRAJECTORY = 15,  ///< 0 shows the lines, 1 hides them.
  SETTING_LEFT_HAND_MODE = 17,       ///< 1 mirrors the HUD.
  SETTING_WHEEL_FREE_ROTATE = 18,    ///< 0 lets the wheel spring back, 1 does not.
  SETTING_HYDRAULICS_SPEED = 21,     ///< Percent.
};

inline constexpr int HYDRAULICS_SPEED_DEFAULT = 100;
inline constexpr int HYDRAULICS_SPEED_MIN = 30;
inline constexpr int HYDRAULICS_SPEED_MAX = 125;
inline constexpr int HYDRAULICS_SPEED_STEP = 5;

/// The player's options. The values come from a file, so a reader must expect any number.
class PlayerSettings {
public:
  std::array<int, 30> playerSettingsDataTable{};

  PlayerSettings();

  int GetPlayerSettings(int index) const { return playerSettingsDataTable.at(index); }
  void ChangePlayerSettings(int index, int value);

  /// A stored number that names no difficulty reads as normal.
  Difficulty GetDifficulty() const;

  int GetHydraulicsSpeedPercent();
  float GetHydraulicsSpeedMultiplier();
  /// Stores the allowed speed that is nearest to `percent`.
  void ChangeHydraulicsSpeedPercent(int percent);
  /// One step up or down, by the sign of `direction`.
  void ChangeHydraulicsSpeedStep(int direction);
  /// Puts a stored speed back on a step; one outside the range becomes the default.
  void NormalizeHydraulicsSpeedSetting();
};

}  // namespace hn
