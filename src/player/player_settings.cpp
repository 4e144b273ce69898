/*
 * Holds the player's settings in one table of integers and interprets them on reading. Values are
 * stored as given through the general setter, so difficulty and hydraulics speed are checked by
 * their own getters.
 */
#include "player/player_settings.h"

#include <algorithm>

#include "core/rounding.h"
#include "engine/core/log.h"

namespace hn {
namespace {

int SnapHydraulicsSpeed(int percent) {
  // Held as a double so that the division keeps its fraction. If the step were 10, 87 would give
  // 8.7, round to 9 and end as 90.
  const double clamped = std::clamp(percent, HYDRAULICS_SPEED_MIN, HYDRAULICS_SPEED_MAX);
  return HYDRAULICS_SPEED_STEP * RoundToInt(clamped / HYDRAULICS_SPEED_STEP);
}

}  // namespace

PlayerSettings::PlayerSettings() {
  playerSettingsDataTable[SETTING_SKIP_PARKING] = 1;
  playerSettingsDataTable[SETTING_HYDRAULICS_SPEED] = HYDRAULICS_SPEED_DEFAULT;
}

void PlayerSettings::ChangePlayerSettings(int index, int value) {
  playerSettingsDataTable.at(index) = value;
  log::Info("Changing player setting");
}

Difficulty PlayerSettings::GetDifficulty() const {
  const auto difficulty = static_cast<Difficulty>(GetPlayerSettings(SETTING_DIFFICULTY));
  // An unknown stored number reads as Normal, but the table is left as it is.
  return difficulty >= Difficulty::Normal && difficulty <= Difficulty::Zen ? difficulty : Difficulty::Normal;
}

// Not const, because it repairs the stored value before returning it.
int PlayerSettings::GetHydraulicsSpeedPercent() {
  NormalizeHydraulicsSpeedSetting();
  return playerSettingsDataTable[SETTING_HYDRAULICS_SPEED];
}

float PlayerSettings::GetHydraulicsSpeedMultiplier() { return static_cast<float>(GetHydraulicsSpeedPercent()) / 100; }

void PlayerSettings::ChangeHydraulicsSpeedPercent(int percent) {
  const int speed = playerSettingsDataTable[SETTING_HYDRAULICS_SPEED] = SnapHydraulicsSpeed(percent);
  log::Info("Hydraulics speed changed to {}%", speed);
}

void PlayerSettings::ChangeHydraulicsSpeedStep(int direction) {
  // Only the sign of the direction counts: 5 moves one step up, and 0 none.
  ChangeHydraulicsSpeedPercent(GetHydraulicsSpeedPercent() + HYDRAULICS_SPEED_STEP * std::clamp(direction, -1, 1));
}

void PlayerSettings::NormalizeHydraulicsSpeedSetting() {
  int& speed = playerSettingsDataTable[SETTING_HYDRAULICS_SPEED];
  const bool inRange = speed >= HYDRAULICS_SPEED_MIN && speed <= HYDRAULICS_SPEED_MAX;
  // An out-of-range value goes back to the default here, whereas the speed setter clamps it to the
  // nearest limit.
  speed = inRange ? SnapHydraulicsSpeed(speed) : HYDRAULICS_SPEED_DEFAULT;
}

}  // namespace hn
