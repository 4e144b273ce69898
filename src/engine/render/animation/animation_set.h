#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hn {

/// A value of an object that clips drive.
struct AnimationChannel {
  enum class Kind { Position, Rotation, Scale, Shown };

  std::string object;
  Kind kind;
  bool operator==(const AnimationChannel&) const = default;
};

struct AnimationTrack {
  struct Key {
    float at;  ///< Share of the clip.
    Vec3 value;
  };

  /// None when the clip leaves the channel alone.
  std::vector<Key> keys;
  bool smooth = true;
  bool stepped = false;
  float phase = 0;

  Vec3 Sample(float share, bool loops) const;
};

struct AnimationClip {
  struct Condition {
    std::string flag;
    bool value;
  };

  std::string name;
  float seconds = 1;
  float blend = 0.2f;
  float speed = 0;
  bool loops = false;
  bool holds = false;
  bool freezes = false;
  std::vector<Condition> conditions;
  std::string trigger;
  /// One for each channel of the set.
  std::vector<AnimationTrack> tracks;
};

/// The clips of one .anim file; see docs/models.md.
struct AnimationSet {
  /// Both throw ContentError.
  static const AnimationSet& Load(std::string_view name);
  static AnimationSet Parse(std::string_view text, std::string_view file);

  std::vector<AnimationChannel> channels;
  std::vector<AnimationClip> clips;
};

}  // namespace hn
