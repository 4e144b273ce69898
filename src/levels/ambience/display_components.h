#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

/// Spins its object about its vertical axis, clockwise seen from above.
class rotateLootPallet : public Component {
public:
  float _speed = 1;  ///< Degrees a frame.

  void OnUpdate() override;
};

/// Shows its children one at a time, each for a while, round and round.
class rotationPalletsVideo : public Component {
public:
  float _timeOut = 1;  ///< Seconds.
  int _current = 0;    ///< The child shown next.

  void OnUpdate() override;

private:
  float _wait = 0;
};

/// Marks a light of a haloween level; it has no behaviour.
class HalloweenLightStrobe : public Component {};

struct Objective {
  enum class Type { MoveAllPallets };
  enum class Status { Active, Completed, Failed, Inactive };

  Type objective = Type::MoveAllPallets;
  Status status = Status::Active;
  int numberOfPalletsToDeliver = 0;
};

/// Holds a level's objectives; nothing acts on them.
class ObjectivesManager : public Component {
public:
  std::vector<Objective> objectives;
};

}  // namespace hn
