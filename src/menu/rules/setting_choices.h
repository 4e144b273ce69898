#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "player/player_settings.h"

namespace hn {

/// One value that a setting can take.
struct SettingChoice {
  int value = 0;
  std::string_view label;
  bool localised = true;  ///< Whether `label` is a text key.
};

inline constexpr int MinSfxLevel = 0;
inline constexpr int MaxSfxLevel = 10;
inline constexpr int MinMusicLevel = 0;
inline constexpr int MaxMusicLevel = 10;

inline constexpr int kControlsWheel = 0;
inline constexpr int kControlsGamepad = 2;

/// The setting's choices in the order in which the right arrow comes to them. None for a setting that is a number.
std::span<const SettingChoice> ChoicesOf(PlayerSetting setting);

/// The choice that a stored value is shown as, if any.
std::optional<SettingChoice> ShownChoice(PlayerSetting setting, int value);

/// The value after one press of the right (+1) or left (-1) arrow. Most settings leave an unknown value alone.
int StepSetting(PlayerSetting setting, int value, int direction, bool gamepadConnected);

float SfxLevelToVolume(int level);
inline float MusicLevelToVolume(int level) { return SfxLevelToVolume(level); }

}  // namespace hn
