/*
 * Lists the values that each setting can take, with their labels, and serves both the text on show
 * and the arrow presses from the same lists. A value is first looked up in its setting's list, and
 * its neighbour there is the next choice.
 */
#include "menu/rules/setting_choices.h"

#include <algorithm>

namespace hn {
namespace {

// A choice's place is its turn under the arrows, and its value is what is compared with the
// setting. The lists can be reordered, but a changed number would give a stored setting another
// meaning.
constexpr SettingChoice kControls[] = {
    {kControlsWheel, "WheelLabel"}, {1, "ButtonsLabel"}, {kControlsGamepad, "GamepadLabel"}};
constexpr SettingChoice kWheelRanges[] = {
    {1, "180°", false}, {0, "360°", false}, {2, "720°", false}, {3, "1080°", false}};
constexpr SettingChoice kQualities[] = {{3, "UI_Settings_Quality_Low"},
                                        {2, "UI_Settings_Quality_Medium"},
                                        {1, "UI_Settings_Quality_High"},
                                        {0, "UI_Settings_Quality_Ultra"}};
constexpr SettingChoice kDifficulties[] = {{3, "UI_Zen"}, {2, "EasyLabel"}, {0, "NormalLabel"}, {1, "HardLabel"}};
constexpr SettingChoice kFrameRates[] = {{1, "30 FPS", false}, {0, "60 FPS", false}, {2, "120 FPS", false}};
constexpr SettingChoice kCameras[] = {
    {0, "UI_Settings_DefaultCamera_ISO"}, {1, "UI_Settings_DefaultCamera_TOP"}, {2, "UI_Settings_DefaultCamera_FPP"}};
// 0 is off here and on in the next list, so a setting moved to the other group would read
// reversed.
constexpr SettingChoice kOffByDefault[] = {{0, "OffLabel"}, {1, "OnLabel"}};
constexpr SettingChoice kOnByDefault[] = {{0, "OnLabel"}, {1, "OffLabel"}};

}  // namespace

std::span<const SettingChoice> ChoicesOf(PlayerSetting setting) {
  switch (setting) {
    case SETTING_CONTROLS_MODE: return kControls;
    case SETTING_WHEEL_SENSITIVITY: return kWheelRanges;
    case SETTING_QUALITY: return kQualities;
    case SETTING_DIFFICULTY: return kDifficulties;
    case SETTING_FRAME_RATE: return kFrameRates;
    case SETTING_DEFAULT_CAMERA: return kCameras;
    case SETTING_INVERT_FORKS:
    case SETTING_SKIP_PARKING:
    case SETTING_LEFT_HAND_MODE: return kOffByDefault;
    case SETTING_STEERING_TRAJECTORY:
    case SETTING_WHEEL_FREE_ROTATE: return kOnByDefault;
    default: return {};
  }
}

std::optional<SettingChoice> ShownChoice(PlayerSetting setting, int value) {
  const auto choices = ChoicesOf(setting);
  if (const auto found = std::ranges::find(choices, value, &SettingChoice::value); found != choices.end())
    return *found;
  // For these three a value of 5 still reads as on. For the rest, a value that is not listed has
  // no choice to show.
  const bool unknownIsOn =
      setting == SETTING_INVERT_FORKS || setting == SETTING_LEFT_HAND_MODE || setting == SETTING_WHEEL_FREE_ROTATE;
  if (unknownIsOn) return SettingChoice{value, "OnLabel"};
  return std::nullopt;
}

int StepSetting(PlayerSetting setting, int value, int direction, bool gamepadConnected) {
  // An unknown 5 becomes 1 here and 0 in the next line, and both read as on.
  if (setting == SETTING_LEFT_HAND_MODE) return value == 1 ? 0 : 1;
  if (setting == SETTING_WHEEL_FREE_ROTATE) return value == 0 ? 1 : 0;

  const auto choices = ChoicesOf(setting);
  const auto found = std::ranges::find(choices, value, &SettingChoice::value);
  // This also catches a setting without a list, so the remainder below is never taken by zero.
  if (found == choices.end()) return value;
  const auto count = std::ssize(choices);
  // The count is added first so that a step left from the first place stays positive: with three
  // choices, (0 + 3 - 1) % 3 is 2.
  const int next = choices[(found - choices.begin() + count + direction) % count].value;
  const bool unusable = setting == SETTING_CONTROLS_MODE && next == kControlsGamepad && !gamepadConnected;
  // Steps once more the same way: without a gamepad, right from the buttons lands on the wheel.
  return unusable ? StepSetting(setting, next, direction, gamepadConnected) : next;
}

// The cast comes before the division, which would otherwise drop the fraction: level 7 gives 0.7,
// and 12 is held at 1.
float SfxLevelToVolume(int level) { return std::clamp(static_cast<float>(level) / MaxSfxLevel, 0.0f, 1.0f); }

}  // namespace hn
