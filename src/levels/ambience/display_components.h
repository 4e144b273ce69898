#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

class rotateLootPallet : public Component {
public:
  float _speed = 1;  ///< Degrees a frame.

  void OnUpdate() override { Owner().Rotate(-_speed, Owner().Up()); }
};

/// Shows its children one after the other.
class rotationPalletsVideo : public Component {
public:
  float _timeOut = 1;  ///< Seconds for each.
  int _current = 0;

  void OnUpdate() override;

private:
  float _waited = 0;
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
