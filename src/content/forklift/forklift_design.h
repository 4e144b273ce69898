#pragma once

#include <string>
#include <string_view>

#include "forklift/rules/stat_rules.h"

namespace hn {

/// How far ahead of the front axle the tines of every forklift end, in metres.
inline constexpr float kTineTips = 1.6f;

/// One file of assets/forklifts/. See docs/forklifts.md.
struct ForkliftDesign {
  std::string model;
  std::string wheel;   ///< A wheel model that takes `look`.
  std::string engine;  ///< The start of its sounds' names.

  float mass = 0;  ///< kg, without the forks.
  // Metres.
  float width = 0;
  float tail = 0;  ///< From the front axle back.
  float roof = 0;
  float mast = 0;  ///< Its height when lowered.
  float lift = 0;
  float sideShift = 0;

  float maxSteeringAngle = 0;
  ForkliftTuning tuning;
};

/// Both throw `ContentError` with file, line and reason.
ForkliftDesign ParseForkliftDesign(std::string_view text, std::string_view file);
ForkliftDesign LoadForkliftDesign(int type);

bool HasForkliftDesign(int type);

}  // namespace hn
