#pragma once

#include <array>

namespace hn {

/// Factors by upgrade tier: on the drive, and on the speed of the forks.
inline constexpr std::array<float, 7> EngineMul = {1.0f, 1.1f, 1.15f, 1.2f, 1.23f, 1.3f, 1.33f};
inline constexpr std::array<float, 7> HandlingMul = {1.0f, 1.0f, 1.1f, 1.18f, 1.2f, 1.22f, 1.25f};

/// Everything about a forklift that upgrades and bonuses scale.
struct ForkliftTuning {
  float maxMotorTorque = 0;               ///< N·m a wheel.
  float brakeTorque = 0;                  ///< N·m a wheel.
  float decelerationForce = 0;            ///< N·m a wheel, when coasting, changing direction or too fast.
  float maxSpeed = 0;                     ///< m/s.
  float liftUpSpeed = 0.75f;              ///< m/s.
  float liftDownSpeed = 1;                ///< m/s.
  float tiltSpeed = 0.1f;                 ///< Tilt units (about two radians each) a second.
  float sideshiftSpeed = 0.2f;            ///< m/s.
  float forwardBackwardMoveSpeed = 0.5f;  ///< m/s of reach.
};

struct StatModifiers {
  int upgradeLevel = 0;
  float speedBonus = 0;     ///< The operator's, in percent.
  float handlingBonus = 0;  ///< The operator's, in percent.
  float hydraulics = 1;     ///< The player's setting, as a factor.
  bool adrenaline = false;
};

ForkliftTuning EffectiveTuning(const ForkliftTuning& base, const StatModifiers& modifiers);

/// What the tutorial lends a forklift that has no upgrades.
inline constexpr int kTutorialTier = 5;
inline constexpr int kUpgradeLooks = 7;

/// Which of its seven looks (1..7) a forklift with this unlock value wears.
int UpgradeLook(int unlockValue, bool tutorial);

}  // namespace hn
