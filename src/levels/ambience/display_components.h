#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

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
