#pragma once

// Values for `Component::StartOrder`. Each of these looks up the ones before it on its first frame.
namespace hn::start_order {

inline constexpr int kRandomLayout = -20;
inline constexpr int kLevelManager = -10;
inline constexpr int kProps = 0;
inline constexpr int kCameraRig = 10;
inline constexpr int kForklift = 20;
inline constexpr int kUiManager = 30;

inline constexpr int kSeasonCalendar = -10;
inline constexpr int kMainMenu = 30;

}  // namespace hn::start_order
