#pragma once

#include "hud/challenges/challenge_list.h"

namespace hn {

/// Tells what a level is and asks for, on the start pop-up and on the pause screen: by its challenges where it has
/// them, else in a sentence.
struct LevelBriefing {
  /// Under the level's name: its warehouse, or on a training's start pop-up the lesson's task.
  Handle<Label> warehouseName;
  Color placeColor;
  Color taskColor;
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
  /// In place of a description in the tutorial, whose lessons say what it asks.
  Handle<Object> logo;

  /// Lists the challenges of every level that has a level manager to word them by: the career on every difficulty,
  /// and the trainings under their task.
  void ShowOnStart(const ActiveLevel& level) const;
  /// Lists them only where the difficulty lets the player go for them; elsewhere says what the level asks.
  void ShowOnPause(const ActiveLevel& level) const;

private:
  struct Wording {
    std::string place;
    std::string name;
    std::string description;
    bool placeIsTask = false;
  };

  static Wording WordingOf(const ActiveLevel& level);
  void Name(const Wording& wording) const;
  void ShowChallenges(const ActiveLevel& level, TimeOrder order) const;
  void ShowDescription(const ActiveLevel& level, const Wording& wording) const;
  void ShowOnly(const Object* shown) const;
};

}  // namespace hn
