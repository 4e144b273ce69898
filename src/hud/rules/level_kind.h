#pragma once

#include "player/level_ids.h"

namespace hn {

/// What a level asks of the player. Seasonal levels and the daily delivery are `Career`.
enum class LevelKind {
  Career,
  Tutorial,
  CheckpointTraining,
  PalletsTraining,
  ForkTraining,
  TimeTraining,
  CrashTraining,
  Rodeo,
  Survival,
  Random,
  Sandbox,
};

constexpr bool IsTraining(LevelKind kind) {
  return kind >= LevelKind::CheckpointTraining && kind <= LevelKind::CrashTraining;
}

}  // namespace hn
