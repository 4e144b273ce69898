#pragma once

#include "hud/challenges/challenge_list.h"

namespace hn {

/// Tells what a level is and asks for, on the pause screen and on the start pop-up: by its challenges where it has
/// them, else in a sentence.
struct LevelBriefing {
  Handle<Label> warehouseName;
  Handle<Label> levelName;
  Handle<Label> difficulty;
  /// By `Difficulty`; zen has no challenges to name it over.
  std::array<Color, 3> difficultyColors;

  Handle<Object> challengeContainer;
  ChallengeList challenges;
  Handle<Object> descriptionContainer;
  Handle<Label> description;
  Handle<Sprite> emblem;
  std::function<Picture(const ActiveLevel&)> emblemOf;

  void Show(const ActiveLevel& level) const;
};

}  // namespace hn
