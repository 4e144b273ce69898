#pragma once

#include "engine/scene/object.h"
#include "levels/level_hud.h"

namespace hn {

/// Counts once, when it is knocked out of its place.
class BowlingPin : public Component {
public:
  void OnFirstFrame() override { _initialPosition = Owner().LocalPosition(); }
  void OnUpdate() override;

private:
  Vec3 _initialPosition{0};
  bool _stopped = false;
};

/// Wins in the basket, and loses on a wall, the floor or a pallet.
class Basketball : public Component {
public:
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Object& other) override;

private:
  void Damp(float linear);
  void FinishRodeoLevel();

  bool _stopped = false;
};

/// A person whom the forklift must not touch. It sits on the figure, below its walker.
class RodeoHuman : public Component {
public:
  void OnUpdate() override;
  void OnTriggerEnter(Object& other) override;

private:
  Handle<LevelHud> _uiManager;
  bool _stopped = false;
};

/// A zone that the forklift must not enter.
class DiscqualifyScript : public Component {
public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Object& other) override;

private:
  bool _fired = false;
};

}  // namespace hn
